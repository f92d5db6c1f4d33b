/*
 * Puts the quest list in the party list's place, on a click and also whenever the component is
 * shown, so it does not come back with the party list.
 */
#include "ui/shell/ui_mission_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/sprite.h"

namespace halcyra {
HALCYRA_COMPONENT(UIMissionManager);

void UIMissionManager::Describe(Type<UIMissionManager>& type) {
    type.Field("go_quest", &UIMissionManager::go_quest);
    type.Field("go_party", &UIMissionManager::go_party);
    type.Field("Btn_Quest", &UIMissionManager::Btn_Quest).Optional();
    type.Field("Btn_Party", &UIMissionManager::Btn_Party).Optional();
    type.Field("spr_check_quest", &UIMissionManager::spr_check_quest).Optional();
    type.Field("spr_check_party", &UIMissionManager::spr_check_party).Optional();
    type.Method("ClickQuest", &UIMissionManager::ClickQuest);
}

void UIMissionManager::ClickQuest() {
    // These two nodes are not marked Optional in Describe, unlike the buttons and sprites, and are
    // used unchecked: a template must supply both.
    go_party->SetActive(false);
    go_quest->SetActive(true);
}

}  // namespace halcyra
