/*
 * Shows the siege guide's pages and keeps the player's choice to hide it for the day. The choice
 * is stored as a day number, so it lapses by itself when the server's date changes and nothing has
 * to reset it.
 */
#include "ui/screens/guild/ui_castle_guide.h"

#include "app/halcyra_manager.h"
#include "engine/platform/settings.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

int Today() {
    const DateTime now = HalcyraManager::instance->GetServerDateTime();
    // 7 March gives 307 and 25 December gives 1225. The smallest result is 101, so a stored 0
    // matches no day.
    return now.Month() * 100 + now.Day();
}

}  // namespace

HALCYRA_COMPONENT(UICastleGuide);

void UICastleGuide::Describe(Type<UICastleGuide>& type) {
    type.Base<TouchEffects<>>();
    type.Field("guideTabs", &UICastleGuide::guideTabs);
    type.Field("checkReShowTab", &UICastleGuide::checkReShowTab);
    type.Method("clickGuideTab", &UICastleGuide::clickGuideTab);
    type.Method("ExitBtn", &UICastleGuide::ExitBtn);
    type.Method("CheckReShowCastleGuide", &UICastleGuide::CheckReShowCastleGuide);
}

bool UICastleGuide::IsHiddenToday() {
    return Settings::instance->GetInt(kHiddenOnKey) == Today();
}

void UICastleGuide::OnCreate() {
    _curGuideTabNum = 0;
    SelectTab(guideTabs, 0);
    // The box opens ticked if the guide was already hidden today, so that the next click takes the
    // choice back.
    ReShowCheck = IsHiddenToday() ? 1 : 0;
    if (ReShowCheck == 1) {
        checkReShowTab->Active();
    } else {
        checkReShowTab->NonActive();
    }
}

void UICastleGuide::clickGuideTab(const std::string& name) {
    SwitchTab(guideTabs, _curGuideTabNum, name);
}

void UICastleGuide::ExitBtn() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

void UICastleGuide::CheckReShowCastleGuide() {
    ReShowCheck = ReShowCheck == 1 ? 0 : 1;
    if (ReShowCheck == 1) {
        checkReShowTab->Active();
    } else {
        checkReShowTab->NonActive();
    }
    Settings::instance->SetInt(kHiddenOnKey, ReShowCheck == 1 ? Today() : 0);
}

}  // namespace halcyra
