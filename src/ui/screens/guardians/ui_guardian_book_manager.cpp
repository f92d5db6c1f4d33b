/*
 * Hosts the guardian info page and the item page, opens the store, shop and collection screens
 * through the game menu, and replays the window's tweens at intervals. UIInit sets up the window
 * from the list of new collections in UIGame, which is emptied when the window is destroyed. Other
 * code reaches the window through its instance, set on creation.
 */
#include "ui/screens/guardians/ui_guardian_book_manager.h"

#include <algorithm>

#include "data/util/message_names.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/scene/game_time.h"
#include "engine/ui/tween.h"
#include "modes/tutorial/tutorial_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/items/bag/ui_inven_sell_item.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianBookManager);

void UIGuardianBookManager::Describe(Type<UIGuardianBookManager>& type) {
    type.Base<TouchEffects<>>();
    type.Field("guardianinfoPage", &UIGuardianBookManager::guardianinfoPage);
    type.Field("itemInfoPage", &UIGuardianBookManager::itemInfoPage).Optional();
    type.Field("itemSellPopup", &UIGuardianBookManager::itemSellPopup).Optional();
    type.Field("guardianCollectionNewSpr", &UIGuardianBookManager::guardianCollectionNewSpr);
    type.Field("effectObj", &UIGuardianBookManager::effectObj).Optional();
    type.Field("uiSoundList", &UIGuardianBookManager::uiSoundList).Optional();
    type.Field("Tweens", &UIGuardianBookManager::Tweens).Optional();
    type.Method("UIInit", &UIGuardianBookManager::UIInit);
    type.Method("OpenGuardianStore", &UIGuardianBookManager::OpenGuardianStore);
    type.Method("OpenShop", &UIGuardianBookManager::OpenShop);
    type.Method("OpenCollectionPage", &UIGuardianBookManager::OpenCollectionPage);
    type.Method("BtnEffectTab", &UIGuardianBookManager::BtnEffectTab);
}

// The mark is seen once for each completion.
void UIGuardianBookManager::OnDestroy() {
    // The instance is cleared only while it still points here, so a newer window that has already
    // registered itself keeps its place.
    if (instance == this) instance = nullptr;
    if (UIGame::instance) UIGame::instance->newCollectionList.clear();
}

void UIGuardianBookManager::UIInit() {
    // The mark is read once here; the list stays filled until OnDestroy, so collections completed
    // while the book is open are cleared along with the rest.
    guardianCollectionNewSpr->SetActive(UIGame::instance && !UIGame::instance->newCollectionList.empty());
    guardianinfoPage->SetActive(true);
}

void UIGuardianBookManager::OpenItemInfo(const Shared<ItemData>& item) {
    if (!itemInfoPage) return;
    // The message is sent only while a tutorial manager exists, and before the page is switched
    // on.
    if (TutorialManager::instance) CommonUtil::SendMSG(Messages::OnRecvOpenItemInfo);
    itemInfoPage->SetActive(true);
    itemInfoPage->SetInfo(item);
    // Fitting comes last because the page's size depends on the content that SetInfo has just set.
    itemInfoPage->FitToContent();
}

void UIGuardianBookManager::CloseItemInfo() {
    if (itemInfoPage) itemInfoPage->SetActive(false);
}

void UIGuardianBookManager::OpenGuardianStore() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::GUARDIAN_STORE);
}

void UIGuardianBookManager::OpenShop() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
}

void UIGuardianBookManager::OpenCollectionPage() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::GUARDIAN_COLLECTION);
}

Ref<SoundSource> UIGuardianBookManager::playerUISound(std::string_view soundName) const {
    // Empty entries in the list are skipped, and the first clip with the name wins. Audio is
    // touched only when a clip was found, so an unknown name just returns null.
    const auto clip = std::ranges::find_if(
        uiSoundList, [soundName](const auto& known) { return known && known->IsNamed(soundName); });
    return clip != uiSoundList.end() ? Audio::instance->PlayInterfaceSound(*clip) : nullptr;
}

void UIGuardianBookManager::BtnEffectTab(Ref<Node> obj) {
    PlayTabEffect(obj, {0, 33, 0}, {0.5f, 1, 1}, kOne);
}

// Counts delayTime down by frame time and replays the tweens on the first frame after it has run
// out. With both times at 8, the first replay comes about 8 seconds after the window starts
// updating and the next about 8 seconds later.
void UIGuardianBookManager::Update() {
    if (delayTime > 0) {
        delayTime -= static_cast<float>(Time::Delta());
        return;
    }
    for (const Ref<Tween>& tween : Tweens) {
        if (!tween) continue;
        // Each tween is enabled before it is restarted, so one that was switched off plays again
        // too.
        tween->SetEnabled(true);
        tween->Restart();
    }
    // From here on fixedTime sets the pace; delayTime's initial value matters only for the first
    // replay.
    delayTime = fixedTime;
}

}  // namespace halcyra
