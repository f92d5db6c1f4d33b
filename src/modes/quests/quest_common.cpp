#include "modes/quests/quest_common.h"

#include "characters/char_animator.h"
#include "net/network_send.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/ui_game.h"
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

}  // namespace halcyra
