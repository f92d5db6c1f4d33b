/*
 * Gathers what the quest code asks of the HUD, the local character and the network, so that
 * QuestData, QuestItem and QuestManager test the same conditions.
 */
#include "modes/quests/quest_common.h"

#include "characters/char_animator.h"
#include "modes/dungeons/dungeon_base.h"
#include "net/network_send.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {

void ShowQuestHud(bool isShown) {
    if (UIGame::instance) UIGame::instance->SetActive(isShown);
}

Ref<CharAnimator> QuestPlayer() {
    return LocalController();
}

bool InSingleMode() {
    return Network_Send::instance->singleMode();
}

bool RewardBoxWaits() {
    // Any one of these holds the box back; an open menu counts only while its uilist has entries.
    return UILevelupShow::IsOnOrDue() || UITutorialBase::instance || UISystemGguideReward::instance ||
           (UIGameMenu::instance && !UIGameMenu::instance->uilist.empty()) || DungeonBase::instance;
}

}  // namespace halcyra
