// The guardian book: the window that hosts the guardian info page and the pages reached from it, and through whose
// instance the answers and the other screens find them.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIGuardianInfoPage;
class UIInvenSellItem;
class UIInventoryInfoPage;

class UIGuardianBookManager : public Component {
public:
    static inline Ref<UIGuardianBookManager> instance;

    static void Describe(Type<UIGuardianBookManager>& type);

    // When the window is built: the mark of new collections, and the info page.
    void UIInit();
    // The page of a card tapped in the book.
    void OpenItemInfo(const Shared<ItemData>& item);
    void CloseItemInfo();
    void OpenGuardianStore();
    void OpenShop();
    // The collections screen, over the book.
    void OpenCollectionPage();

    Ref<UIGuardianInfoPage> guardianinfoPage;
    Ref<UIInventoryInfoPage> itemInfoPage;
    Ref<UIInvenSellItem> itemSellPopup;
    Ref<Node> guardianCollectionNewSpr;

protected:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
};

}  // namespace halcyra
