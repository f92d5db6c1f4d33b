/*
 * Decides at start whether the event notice stays up, and routes each of its buttons. Two device
 * settings carry the choice between sessions: a hidden flag and the server day on which it was
 * stored. OnStart reads both, while the day box and the close button write them. The store and
 * craft buttons leave the settings alone and hand the notice's tab numbers to the screen they
 * open.
 */
#include "ui/screens/progress/ui_open_event_package.h"

#include "app/halcyra_manager.h"
#include "engine/platform/settings.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/screens/items/ui_store.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

// The flag's value for a hidden notice; OnStart treats every other value as shown.
constexpr int kHidden = 1;

// Without a manager the day is 0, which lies outside a month's 1 to 31.
int ServerDay() {
    return HalcyraManager::instance ? HalcyraManager::instance->GetServerDateTime().Day() : 0;
}

void OpenRewardCentre() {
    if (UIGameMenu::instance) UIGameMenu::instance->InvokeOpenReward();
}

}  // namespace

HALCYRA_COMPONENT(UIOpenEventPackage);

void UIOpenEventPackage::Describe(Type<UIOpenEventPackage>& type) {
    type.Field("checkObj", &UIOpenEventPackage::checkObj);
    type.Field("mainCategoryNum", &UIOpenEventPackage::mainCategoryNum);
    type.Field("SubCategoryNum", &UIOpenEventPackage::SubCategoryNum);
    type.Method("OnClickOpenShop", &UIOpenEventPackage::OnClickOpenShop);
    type.Method("OnClickOpenCraft", &UIOpenEventPackage::OnClickOpenCraft);
    type.Method("OnClickOneDayShow", &UIOpenEventPackage::OnClickOneDayShow);
    type.Method("OnClickClose", &UIOpenEventPackage::OnClickClose);
}

// Hidden today, the notice gives way to the reward centre at once; hidden on another day, it shows again. Only the
// day of the month is compared.
void UIOpenEventPackage::OnStart() {
    Settings& settings = *Settings::instance;
    if (settings.GetInt(openEventSave) != kHidden) return;
    if (settings.GetInt(openEventSaveDay) == ServerDay()) {
        OpenRewardCentre();
        Remove();
        return;
    }
    // The flag is from another day, so it is cleared and the notice stays. Hidden on the 14th and
    // started on the 15th, it ends up with flag 0; the next start then returns before it compares
    // days.
    settings.SetInt(openEventSave, 0);
}

// The box is flipped first and the flag is then taken from its new state. The day is stored on
// unticking too, which does no harm, since OnStart reads it only while the flag is kHidden.
void UIOpenEventPackage::OnClickOneDayShow() {
    checkObj->SetActive(!checkObj->ActiveSelf());
    Settings::instance->SetInt(openEventSave, checkObj->ActiveSelf() ? kHidden : 0);
    Settings::instance->SetInt(openEventSaveDay, ServerDay());
}

void UIOpenEventPackage::OnClickClose() {
    OpenRewardCentre();
    // Closing ticks an empty box and stores the flag, so a plain close hides the notice for the
    // day as well.
    if (!checkObj->ActiveSelf()) {
        checkObj->SetActive(true);
        Settings::instance->SetInt(openEventSave, kHidden);
    }
    Settings::instance->SetInt(openEventSaveDay, ServerDay());
    Remove();
}

void UIOpenEventPackage::OnClickOpenShop() {
    if (UIGame::instance) UIGame::instance->ClickOpenStore();
    // Checked after the call, so that a store which the call brings up is found and receives the
    // tabs.
    if (UIStore::instance) {
        UIStore::isOpenEvent = true;
        UIStore::mainCategoryNum = mainCategoryNum;
        UIStore::SubCategoryNum = SubCategoryNum;
    }
    Remove();
}

// The craft screen opens on the notice's tab: it reads it before its first frame.
void UIOpenEventPackage::OnClickOpenCraft() {
    if (UIGameMenu::instance) UIGameMenu::instance->Open(UI_TYPE::CRAFT);
    if (UIItemCraft::instance) {
        UIItemCraft::instance->isOpenEvent = true;
        UIItemCraft::instance->tabNum = mainCategoryNum;
    }
    Remove();
}

// Comes last on each path, as nothing may touch the component's fields once its node is being
// destroyed.
void UIOpenEventPackage::Remove() {
    GetNode().Destroy();
}

}  // namespace halcyra
