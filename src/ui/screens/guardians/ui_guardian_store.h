// The store of guardian goods: the guardian goods of the main store in five tabs, the guardian cards the player
// holds, the bag's fill with a way to extend it, and the newest announcements of guardian cards gained.
#pragma once

#include <string>

#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/items/npc_store.h"

namespace halcyra {

class ItemData;
class Label;
class UIInventoryItem;

class UIGuardianStore : public NpcStore {
public:
    enum GUARDIAN_STORE_TAB { MAIN = 1, PACKAGE = 2, GOLD = 3, BLUEDIA = 4, REDDIA = 5 };

    static inline Ref<UIGuardianStore> instance;

    static void Describe(Type<UIGuardianStore>& type);

    void SetList();
    void SetInvenotryItemList();
    void UpdateUIInvenCount();
    // The five newest announcements, the newest on top.
    void SetShowTextMsg();
    void ClickTab(const std::string& name);
    void ClickExtend();
    // The answers of the message boxes.
    void Check_InvenExtend();
    void GotoStore();
    void OpenGuardianUI();

    int curTab = MAIN;
    Tabs tabs;
    ItemList CurrentItemList;
    Ref<Grid> itemListGrid;
    RowList<UIInventoryItem> _uiitemList{UI_TYPE::INVENTORY_ITEM, itemListGrid};
    Ref<Label> invencountLabel;
    Ref<Label> showTextLabel;
    // Says what the ticker is for while it has nothing to show.
    Ref<Node> noNewsLabel;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace halcyra
