/*
 * Drives the solo arena window: it draws the player's record and the offered opponents, and keeps
 * the buffs picked for the next duel within the player's red diamonds. Opening it draws what is
 * already stored and sends requests for the rest; the OnRecv methods redraw from the stored player
 * and ranking data. The ranks shown are computed here from the ranking list, and both the opponent
 * rows and the record use them. The wait between refreshes lives in UIGame, not in this window,
 * and Update only displays it.
 */
#include "ui/screens/dungeons/ui_battle_solo.h"

#include "base/format.h"
#include "base/text.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/buff_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/battle_points.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/dungeon_battle_solo_player.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box.h"
#include "ui/shell/ui_tab_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

constexpr std::string_view kBuffConstant = "gct_pvp_dungeon_buff";
constexpr std::string_view kRedDiamond = "isc_red_diamond";
constexpr int kNotEnoughRedDiamonds = 5002;
constexpr int kRefreshSeconds = 60;
constexpr std::string_view kRefreshCaption = "새로고침";

Row<XML_GameData_general_const_value> BuffConstant() {
    const auto table = GetTable<XML_GameData_Table>();
    return table ? table->FindConstant(kBuffConstant) : nullptr;
}

Row<XML_Buff> FindBuff(int index) {
    const auto table = GetTable<XML_Buff_Table>();
    return table ? table->Find(index) : nullptr;
}

int RefreshSecondsLeft() {
    // The cast drops the fraction: a delay of 12.7 counts as 12 and leaves 48 seconds. Without a
    // UIGame the full 60 are returned.
    return kRefreshSeconds - static_cast<int>(UIGame::instance ? UIGame::instance->pvpRefreshDelay : 0);
}

bool IsRefreshWaiting() {
    return UIGame::instance && UIGame::instance->isPvpRefreshClick;
}

// The grade follows from the place in the offered list alone: place 0 is high, 1 and 2 are middle,
// 3 and up are low.
PVP_OPPONENT_GRADE GradeAt(size_t position) {
    if (position == 0) return POG__HIGH;
    return position <= 2 ? POG__MIDDLE : POG__LOW;
}

}  // namespace

HALCYRA_COMPONENT(UIBattleSolo);

void UIBattleSolo::Describe(Type<UIBattleSolo>& type) {
    type.Field("classLabel", &UIBattleSolo::classLabel);
    type.Field("levelLabel", &UIBattleSolo::levelLabel);
    type.Field("powerLabel", &UIBattleSolo::powerLabel);
    type.Field("scoreLabel", &UIBattleSolo::scoreLabel);
    type.Field("recordLabel", &UIBattleSolo::recordLabel);
    type.Field("rankLabel", &UIBattleSolo::rankLabel);
    type.Field("straightLabel", &UIBattleSolo::straightLabel);
    type.Field("dailyLabel", &UIBattleSolo::dailyLabel);
    type.Field("enterCountLabel", &UIBattleSolo::enterCountLabel);
    type.Field("refreshTimeLabel", &UIBattleSolo::refreshTimeLabel);
    type.Field("playerList", &UIBattleSolo::playerList);
    type.Field("rankPopup", &UIBattleSolo::rankPopup).Optional();
    type.Field("rewardPopup", &UIBattleSolo::rewardPopup).Optional();
    type.Field("BuffCheckBox", &UIBattleSolo::BuffCheckBox);
    type.Field("buffTooltipLabel", &UIBattleSolo::buffTooltipLabel);
    type.Method("OnRecvPVPInfo", &UIBattleSolo::OnRecvPVPInfo);
    type.Method("OnClickRefreshList", &UIBattleSolo::OnClickRefreshList);
    type.Method("OnClickRankBtn", &UIBattleSolo::OnClickRankBtn);
    type.Method("OnClickRewardBtn", &UIBattleSolo::OnClickRewardBtn);
    type.Method("OnclickBuff", &UIBattleSolo::OnclickBuff);
}

void UIBattleSolo::OnStart() {
    const Shared<PlayerData> player = LocalPlayer();
    totalPrice = 0;
    if (player) {
        const auto money = std::ranges::find(player->MoneyList, kRedDiamond, [](const auto& m) { return m->sub_type; });
        // The balance is read once here, and OnclickBuff checks against this copy.
        if (money != player->MoneyList.end()) currRedDiaCount = (*money)->itemCount;
    }
    // Needs the buff table and fills prices, which OnclickBuff reads for each click.
    SetUpBuffBoxes();
    // Stored picks are dropped along with totalPrice, so that the sum and the flags start out in
    // agreement.
    if (player) player->ResetPvpBuffs();
    // Has to run before OnRecvPVPInfo: it counts the ranks and sets playerChangeRank, which the
    // rank label shows.
    OnRecvPlayerListByPVP();
    OnRecvPVPInfo();
    buffTooltipLabel->SetText("");
    if (ObjectManager::instance) ObjectManager::instance->sendPvpRankList();
    // Opponents are asked for only when none are stored, so reopening the window keeps the earlier
    // offer.
    if (player && player->playerListByPVP.empty()) Network_Send::instance->C2G_PlayerList_PVP();
}

void UIBattleSolo::Update() {
    if (IsRefreshWaiting()) {
        refreshTimeLabel->SetText(Format("{0}\n{1}초", kRefreshCaption, RefreshSecondsLeft()));
    } else if (refreshTimeLabel->Text() != kRefreshCaption) {
        refreshTimeLabel->SetText(std::string(kRefreshCaption));
    }
}

void UIBattleSolo::OnRecvPlayerListByPVP() {
    opponentRows.Clear();
    // Runs before the check for a local player, because it also refreshes rankList for other
    // readers.
    CountCompetitionRanks();
    const Shared<PlayerData> local = LocalPlayer();
    if (!local) return;
    const auto ranking = ObjectManager::instance ? ObjectManager::instance->getPvPRank() : ObjectManager::Players{};
    for (size_t p = 0; p < local->playerListByPVP.size(); ++p) {
        const Shared<PlayerData>& opponent = local->playerListByPVP[p];
        const Ref<DungeonBattleSolo_Player> row = opponentRows.Add();
        // No further row can be had, so the remaining opponents are left out.
        if (!row) break;
        // Written into the shared record before the row is filled, so that SetPlayer receives the
        // opponent with its grade set.
        opponent->grade = GradeAt(p);
        row->SetPlayer(opponent);
        // rankList has one entry per ranking entry in the same order, so r indexes both. An
        // opponent who is not in the ranking gets no SetPlayerRank call.
        for (size_t r = 0; r < ranking.size() && r < rankList.size(); ++r) {
            if (ranking[r]->nPID == opponent->nPID) row->SetPlayerRank(rankList[r]);
        }
    }
    playerList->Reposition();
}

// Walks the ranking in order and takes a new rank only where the score changes. Scores 900, 800,
// 800, 700 with the stored ranks 1, 2, 3, 4 give 1, 2, 2, 4. Entries with equal scores therefore
// have to be neighbours in the list.
void UIBattleSolo::CountCompetitionRanks() {
    rankList.clear();
    if (!ObjectManager::instance) return;
    // Each pass starts afresh: a pass that went on from the last one's pair would give the first entry that pair's
    // rank whenever their scores agree.
    playerRank = 0;
    playerScore = 0;
    const Shared<PlayerData> local = LocalPlayer();
    bool first = true;
    for (const Shared<PlayerData>& entry : ObjectManager::instance->getPvPRank()) {
        const CharacterStatus& status = entry->objectData->status;
        // The flag covers a first score of 0, which would equal the reset playerScore and leave
        // the entry with rank 0.
        if (first || status.pvp_score != playerScore) {
            playerRank = status.pvp_rank;
            playerScore = status.pvp_score;
        }
        first = false;
        // Remembers the local player's shared rank for OnRecvPVPInfo; it stays unchanged if the
        // player is not in the list.
        if (local && entry->nPID == local->nPID) playerChangeRank = playerRank;
        rankList.push_back(playerRank);
    }
}

void UIBattleSolo::OnRecvPVPInfo() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const CharacterStatus& status = player->objectData->status;
    classLabel->SetText(player->charType.ToStringClass(false));
    levelLabel->SetText(status.ToStringLevel());
    powerLabel->SetText(Format("{0:N0}", CommonUtil::GetPlayerBattlePoint()));
    scoreLabel->SetText(status.ToStringPVPTotalScore());
    recordLabel->SetText(status.ToStringPVPRecord());
    std::string rank = status.ToStringPVPRank();
    std::string share = status.ToStringPVPTotalRank();
    // The counted rank replaces the one from the status, so that ties read the same here as in the
    // rows. Zero means that none has been counted yet.
    if (playerChangeRank != 0) {
        rank = Format("{0}위", playerChangeRank);
        // A total below 1 is caught before the division. The percentage is cut to a whole number:
        // rank 3 of 40 gives 300 / 40, shown as 7%.
        share = status.pvp_rank_total_count < 1 ? "100%"
                                                : Format("{0}%", playerChangeRank * 100 / status.pvp_rank_total_count);
    }
    rankLabel->SetText(rank + " [FFFFFF](" + share + ")[-]");
    straightLabel->SetText(status.ToStringPVPStraightVictory());
    dailyLabel->SetText(status.ToStringPVPDailyScore());
    enterCountLabel->SetText(status.ToStringPVPCount());
}

void UIBattleSolo::OnClickRefreshList() {
    if (IsRefreshWaiting()) {
        UIMessageBox::Open(Format("{0}초후에 새로고침 할 수 있습니다.", RefreshSecondsLeft()));
        return;
    }
    // Starts the wait that IsRefreshWaiting reports, before the request goes out, so a second
    // click is refused.
    if (UIGame::instance) UIGame::instance->isPvpRefreshClick = true;
    // Only the stored list is emptied; the rows on screen stay until OnRecvPlayerListByPVP
    // rebuilds them.
    if (const Shared<PlayerData> player = LocalPlayer()) player->playerListByPVP.clear();
    Network_Send::instance->C2G_PlayerList_PVP();
}

void UIBattleSolo::OnClickRankBtn() {
    if (rankPopup) rankPopup->SetActive(true);
}

void UIBattleSolo::OnClickRewardBtn() {
    if (rewardPopup) rewardPopup->SetActive(true);
}

// The box number arrives as text, and text that is no number is ignored. The box is toggled only
// at the end, so its state during the method is the one from before the click.
void UIBattleSolo::OnclickBuff(std::string name) {
    const std::optional<int> parsed = ParseValue<int>(name);
    const Shared<PlayerData> player = LocalPlayer();
    if (!parsed || !player) return;
    const int i = *parsed;
    // The number comes from the template, which may have more boxes than the buffs have prices.
    if (i < 0 || i >= kBuffBoxes || i >= static_cast<int>(BuffCheckBox.size()) || !BuffCheckBox[i]) return;
    // prices stays empty when the buff constant is missing, and the box then costs nothing.
    const int price = i < static_cast<int>(prices.size()) ? prices[i] : 0;
    if (BuffCheckBox[i]->IsChecked()) {
        player->pvpBuffs[i] = 0;
        totalPrice -= price;
        // The list keeps the picked boxes in order of picking, so the tooltip falls back to the
        // latest one left. After picking 0, 2 and 3, dropping 3 shows 2 again.
        std::erase(LastBuffTooltipIndexList, i);
        if (LastBuffTooltipIndexList.empty()) {
            buffTooltipLabel->SetText("");
        } else {
            ShowBuffTooltip(LastBuffTooltipIndexList.back());
        }
    } else {
        // Checked against the sum of all picks: with 100 diamonds and 60 already committed, a box
        // for 50 is refused, as 110 exceeds 100. The return skips the toggle, so the box stays
        // unticked. Nothing is spent here.
        if (totalPrice + price > currRedDiaCount) {
            CommonUtil::OpenWarningMsg(kNotEnoughRedDiamonds);
            return;
        }
        player->pvpBuffs[i] = 1;
        totalPrice += price;
        LastBuffTooltipIndexList.push_back(i);
        ShowBuffTooltip(i);
    }
    BuffCheckBox[i]->Toggle();
}

void UIBattleSolo::SetUpBuffBoxes() {
    const Row<XML_GameData_general_const_value> constant = BuffConstant();
    if (!constant) return;
    const int boxes = std::min<int>(kBuffBoxes, static_cast<int>(BuffCheckBox.size()));
    prices.assign(boxes, 0);
    for (int i = 0; i < boxes; ++i) {
        // The constant holds pairs of buff and price starting at value 1: box 0 reads values 1 and
        // 2, box 4 reads 9 and 10.
        buffInex[i] = constant->Value(2 * i + 1);
        prices[i] = constant->Value(2 * i + 2);
        const Row<XML_Buff> buff = FindBuff(buffInex[i]);
        // The buff index and price are stored before this check, so a box without a buff row still
        // has its price.
        if (!buff || !BuffCheckBox[i]) continue;
        if (BuffCheckBox[i]->normalImage) BuffCheckBox[i]->normalImage->SetSprite(buff->buff_icon);
        if (const auto label = BuffCheckBox[i]->GetNode().GetInTree<Label>(Node::Search::All)) {
            label->SetText(CommonUtil::ConvertValueStringFormat(prices[i]));
        }
    }
}

void UIBattleSolo::ShowBuffTooltip(int box) {
    const Row<XML_Buff> buff = FindBuff(buffInex[box]);
    const auto skills = GetTable<XML_Skill_Table>();
    // The text comes from the skill that the buff names in buff_by_index. If any link of that
    // chain is missing, the label keeps its text.
    const Row<XML_Skill> skill = buff && skills ? skills->Find(buff->buff_by_index) : nullptr;
    if (skill) buffTooltipLabel->SetText(ReplaceAll(skill->skill_desc, "#n", "\n"));
}

}  // namespace halcyra
