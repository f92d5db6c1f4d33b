// The guardian book: the window that hosts the guardian info page and the pages reached from it, and through whose
// instance the answers and the other screens find them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class ItemData;
class SoundSource;
class Tween;
class UIGuardianInfoPage;
struct SoundClip;
class UIInvenSellItem;
class UIInventoryInfoPage;

class UIGuardianBookManager : public TouchEffects<> {
public:
    // The window's pages; the template wires each tab to its page.
    enum class E_GUARDIANBOOK_TABINFO { GUARDIAN = 0, COLLECTION = 1, DISASSEMBLE = 2 };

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
    // Plays the window's own clip of that name, for the result shows; none when the window has no such clip.
    Ref<SoundSource> playerUISound(std::string_view soundName) const;
    // The tab effect on the pressed tab.
    void BtnEffectTab(Ref<Node> obj);

    Ref<UIGuardianInfoPage> guardianinfoPage;
    Ref<UIInventoryInfoPage> itemInfoPage;
    Ref<UIInvenSellItem> itemSellPopup;
    Ref<Node> guardianCollectionNewSpr;
    Ref<Node> effectObj;
    std::vector<std::shared_ptr<SoundClip>> uiSoundList;
    // Played again every `fixedTime` seconds; the first time `delayTime` after the window opens.
    std::vector<Ref<Tween>> Tweens;
    float delayTime = 8;
    float fixedTime = 8;

protected:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void Update() override;
};

}  // namespace halcyra
