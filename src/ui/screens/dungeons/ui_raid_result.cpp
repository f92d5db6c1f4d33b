/*
 * Shows how a raid ended, with the player's own figure on the screen. UIInit must come first: it
 * hides both pages and places the figure, and SetRaidIndex then opens one page by the index it is
 * given. The OK button only hides the screen; OnHide does the rest, telling the server of the exit
 * and destroying the node, so hiding the screen itself in some other way ends the raid as well.
 */
#include "ui/screens/dungeons/ui_raid_result.h"

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/reward_slots.h"
#include "world/avatar/outfit.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

constexpr Vec3 kPose{0, -20, -1.5f};

}  // namespace

HALCYRA_COMPONENT(UIRaid_Result);

void UIRaid_Result::Describe(Type<UIRaid_Result>& type) {
    type.Field("SuccessObj", &UIRaid_Result::SuccessObj);
    type.Field("FailObj", &UIRaid_Result::FailObj);
    type.Field("characterPos", &UIRaid_Result::characterPos);
    type.Field("itemGrid", &UIRaid_Result::itemGrid);
    type.Method("UIInit", &UIRaid_Result::UIInit);
    type.Method("ClickOkBtn", &UIRaid_Result::ClickOkBtn);
}

void UIRaid_Result::OnCreate() {
    instance = this;
}

void UIRaid_Result::UIInit() {
    if (UIGame::instance) UIGame::instance->SetActive(false);
    SuccessObj->SetActive(false);
    FailObj->SetActive(false);
    SetCharacter();
}

// An earlier figure is destroyed before the player's object is checked, because the two can be the
// same node. The Dying() test then has a new one made instead of placing a node that is going
// away.
void UIRaid_Result::SetCharacter() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    if (_charObj) _charObj->DestroyNow();
    if (!player->gameObject || player->gameObject->Dying()) player->MakeGameObject(PlainBodyPath(*player));
    _charObj = player->gameObject;
    if (!_charObj) return;
    _charObj->SetParent(characterPos);
    _charObj->SetLocalTransform(kZero, FromEuler(kPose), kOne);
}

void UIRaid_Result::SetRaidIndex(int index) {
    raidIndex_ = index;
    SetInfo();
}

// An index that names no raid still shows the success page, without rewards.
void UIRaid_Result::SetInfo() {
    if (raidIndex_ == 0) {
        FailObj->SetActive(true);
        return;
    }
    SuccessObj->SetActive(true);
    const auto raid =
        FindRow(GetTable<XML_GameData_Table>()->RaidDungeons(), &XML_GameData_raid_dungeonData::index, raidIndex_);
    const std::vector<RewardItem> rewards =
        raid ? RewardItemsOf(raid->reward_item_index, raid->reward_item_num, raid->reward_item_index.size())
             : std::vector<RewardItem>();
    itemiconList.Show(rewards, [](UIPopupItemIcon& icon, const std::pair<int, int>& reward) {
        auto item = MakeShared<ItemData>(reward.first);
        item->itemCount = reward.second;
        icon.SetIcon(item);
    });
    itemGrid->Reposition();
}

void UIRaid_Result::ClickOkBtn() {
    SetActive(false);
}

// Only a hide of the screen itself ends the raid, not one of a parent.
void UIRaid_Result::OnHide() {
    if (ActiveSelf()) return;
    // The index comes from the player's record, since raidIndex_ is 0 after a failure and would
    // name no raid.
    if (const Shared<PlayerData> player = LocalPlayer())
        Network_Send::instance->C2G_RAID_DUNGEON_EXIT(player->PLAY_RAID_INDEX);
    GetNode().Destroy();
}

}  // namespace halcyra
