/*
 * Shows the remaining entries of four challenge dungeons and opens the menu of the one chosen. The
 * counts come from the player's status, drawn once at the start and again on each dungeon info
 * message. The node is registered for that message from creation until destruction.
 */
#include "ui/screens/dungeons/ui_challenge.h"

#include "base/format.h"
#include "data/records/character_status.h"
#include "data/util/message_names.h"
#include "engine/ui/label.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"

namespace halcyra {

HALCYRA_COMPONENT(UIChallenge);

void UIChallenge::Describe(Type<UIChallenge>& type) {
    type.Base<TouchEffects<>>();
    type.Field("infinity_towerLabel", &UIChallenge::infinity_towerLabel);
    type.Field("infinity_honorLabel", &UIChallenge::infinity_honorLabel);
    type.Field("eliteLabel", &UIChallenge::eliteLabel);
    type.Field("shadowLabel", &UIChallenge::shadowLabel);
    type.Method("OnRecvDungeonInfo", &UIChallenge::OnRecvDungeonInfo);
    type.Method("OpenInfinitytower", &UIChallenge::OpenInfinitytower);
    type.Method("OpenFreeFightTower", &UIChallenge::OpenFreeFightTower);
    type.Method("OpenEliteDungeon", &UIChallenge::OpenEliteDungeon);
    type.Method("OpenShadowDungeon", &UIChallenge::OpenShadowDungeon);
}

void UIChallenge::OnCreate() {
    CommonUtil::AddSendMSGObject(Messages::OnRecvDungeonInfo, &GetNode());
}

void UIChallenge::OnStart() {
    // Draws the counts already in the status, so the labels do not depend on a message arriving
    // first.
    OnRecvDungeonInfo();
}

void UIChallenge::OnDestroy() {
    // Matches the registration in OnCreate; without it the message list would keep a node that is
    // gone.
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvDungeonInfo, &GetNode());
}

void UIChallenge::OnRecvDungeonInfo() {
    const CharacterStatus* status = MyCharacter::Status();
    // Without a status the labels keep their text until the next message.
    if (!status) return;
    const auto show = [](Label& label, const EntranceCount& used) {
        // Entries left come first, then the limit: 2 left of 3 reads "2/3".
        label.SetText(Format("{0}/{1}", used.Remaining(), used.Limit()));
    };
    show(*infinity_towerLabel, status->infinity_tower_dungeon_entrance_times);
    show(*infinity_honorLabel, status->infinity_honor_dungeon_entrance_times);
    show(*eliteLabel, status->elite_dungeon_entrance_times);
    show(*shadowLabel, status->shadow_dungeon_entrance_times);
}

void UIChallenge::OpenInfinitytower() {
    UIGameMenu::instance->OpenMenu(UI_TYPE::INFINITYTOWER);
}

void UIChallenge::OpenFreeFightTower() {
    UIGameMenu::instance->OpenMenu(UI_TYPE::FREEFIGHTTOWER);
}

void UIChallenge::OpenEliteDungeon() {
    UIGameMenu::instance->OpenMenu(UI_TYPE::ELITEDUNGEON);
}

void UIChallenge::OpenShadowDungeon() {
    UIGameMenu::instance->OpenMenu(UI_TYPE::SHADOWDUNGEON);
}

}  // namespace halcyra
