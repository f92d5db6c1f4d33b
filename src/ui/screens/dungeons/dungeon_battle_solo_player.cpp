/*
 * Draws one arena opponent and starts the duel against them. SetPlayer keeps the opponent's shared
 * record, which the later clicks rely on. A click goes straight to StartDuel while free entries
 * remain; otherwise it checks the red diamonds and opens a money box whose answer is SendPvpPay.
 * Both ways end in StartDuel, which notes the opponent, closes the window and sends the requests.
 */
#include "ui/screens/dungeons/dungeon_battle_solo_player.h"

#include <array>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_money.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kPriceConstant = "gct_pvp_dungeon";
constexpr int kNotEnoughRedDiamonds = 5002;
constexpr int kPaidDuelQuestion = 20030;
constexpr float kToastSeconds = 1.5f;
constexpr int kRedDiamondBox = 0;
constexpr std::array<std::string_view, 5> kClassPictures{"party_character01", "party_character02", "party_character03",
                                                         "party_character04", "party_character05"};

// Gives 0 when the table or the constant is missing. The label, the diamond check and the box all
// take their price from here.
int DuelPrice() {
    const auto table = GetTable<TXGameTable::XML_GameData_Table>();
    const auto constant = table ? table->FindConstant(kPriceConstant) : nullptr;
    return constant ? constant->Value(2) : 0;
}

// The limit less the entries used: 5 allowed and 3 used leave 2. Without a player or a manager the
// answer is 0, which makes the row a paid one. Nothing stops the result at 0, so callers compare
// it with 1.
int FreeDuelsLeft() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !HalcyraManager::instance) return 0;
    return HalcyraManager::instance->gameData.pvp_dungeon_count -
           player->objectData->status.pvp_dungeon_entrance_times.Get();
}

}  // namespace

HALCYRA_COMPONENT(DungeonBattleSolo_Player);

void DungeonBattleSolo_Player::Describe(Type<DungeonBattleSolo_Player>& type) {
    type.Field("levelLabel", &DungeonBattleSolo_Player::levelLabel);
    type.Field("powerLabel", &DungeonBattleSolo_Player::powerLabel);
    type.Field("nameLabel", &DungeonBattleSolo_Player::nameLabel);
    type.Field("rankLabel", &DungeonBattleSolo_Player::rankLabel);
    type.Field("payLabel", &DungeonBattleSolo_Player::payLabel);
    type.Field("paySpriteObj", &DungeonBattleSolo_Player::paySpriteObj);
    type.Field("backSpr", &DungeonBattleSolo_Player::backSpr);
    type.Field("gradeSpr", &DungeonBattleSolo_Player::gradeSpr);
    type.Field("classSpr", &DungeonBattleSolo_Player::classSpr);
    type.Field("enterBtn", &DungeonBattleSolo_Player::enterBtn);
    type.Method("OnClickBattle", &DungeonBattleSolo_Player::OnClickBattle);
    // The money box is given this method by name, so the name here and the string in OnClickBattle
    // must stay the same.
    type.Method("SendPvpPay", &DungeonBattleSolo_Player::SendPvpPay);
}

// A null player leaves the old texts and pictures standing, but clicks then do nothing, because
// player_ is empty.
void DungeonBattleSolo_Player::SetPlayer(const Shared<PlayerData>& player) {
    player_ = player;
    if (!player) return;
    levelLabel->SetText(Format("Lv.{0:D}", player->objectData->status.level));
    powerLabel->SetText(Format("{0:N0}", player->combatPoint));
    nameLabel->SetText(player->szName);
    rankLabel->SetText(Format("{0:N0} 위", player->rankByPVP));

    const bool isPaid = FreeDuelsLeft() < 1;
    paySpriteObj->SetActive(isPaid);
    payLabel->SetText(isPaid ? Format("x{0}", DuelPrice()) : std::string("결투시작"));
    // The button's row centres the price behind its gem, or the plain caption alone.
    enterBtn->Reflow();

    // The background and the badge change as a pair. Any other grade keeps the pictures that the
    // row already has.
    switch (player->grade) {
        case POG__HIGH: backSpr->SetSprite("Pvp_list3"), gradeSpr->SetSprite("pvp_11"); break;
        case POG__MIDDLE: backSpr->SetSprite("Pvp_list"), gradeSpr->SetSprite("pvp_10"); break;
        case POG__LOW: backSpr->SetSprite("Pvp_list2"), gradeSpr->SetSprite("pvp_9"); break;
        default: break;
    }
    const int byClass = player->charType.byClass;
    // Classes count from 0, so class 0 takes "party_character01"; a class past the last picture
    // leaves the sprite as it was.
    if (byClass < static_cast<int>(kClassPictures.size())) classSpr->SetSprite(kClassPictures[byClass]);
}

// Changes the label alone and not the record, so a later SetPlayer writes rankByPVP over it.
void DungeonBattleSolo_Player::SetPlayerRank(int rank) {
    rankLabel->SetText(Format("{0:N0} 위", rank));
}

void DungeonBattleSolo_Player::OnClickBattle() {
    if (!player_) return;
    PlayUISound("UI_Button_Click_01");
    // The count is read again at the click, so the choice between free and paid does not rest on
    // what the row showed when it was drawn.
    if (FreeDuelsLeft() >= 1) {
        StartDuel(false);
        return;
    }
    const Shared<PlayerData> own = LocalPlayer();
    const int price = DuelPrice();
    if (!own || own->GetMyMoney(IMT_DIAMOND_RED) < static_cast<uint64_t>(price)) {
        UIMessageBox_NonBtn::Open(CommonUtil::GetSystemStr(kNotEnoughRedDiamonds), kToastSeconds);
        return;
    }
    // Nothing is sent yet: the paid duel starts only when SendPvpPay is called.
    UIMessageBox_Money::Open(kRedDiamondBox, Format(CommonUtil::GetSystemStr(kPaidDuelQuestion), price),
                             Format("x{0}", price), "SendPvpPay", &GetNode());
}

void DungeonBattleSolo_Player::SendPvpPay() {
    StartDuel(true);
}

void DungeonBattleSolo_Player::StartDuel(bool isPaid) {
    const Shared<PlayerData> own = LocalPlayer();
    // Checked again here because the box's answer comes later than the click that opened it.
    if (!own || !player_) return;
    own->battlePlayer = player_;
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    // A party list of one sends no leave request. With more members, the request to leave goes out
    // before the one to enter.
    if (own->List_PartyMembers.size() > 1) Network_Send::instance->C2G_Party_Leave();
    Network_Send::instance->C2G_Enter_PVP_Packet(player_->nPID, player_->grade, own->pvpBuffs, isPaid);
}

}  // namespace halcyra
