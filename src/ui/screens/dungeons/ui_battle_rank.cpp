/*
 * Lists the top of the arena ranking, with a second copy of the local player's row at the front.
 * Showing the popup draws the ranking that ObjectManager holds and then asks for it anew. Rows
 * with equal scores share a rank, which they work out from a running pair, playerRank and
 * playerScore, kept on the UIBattleSolo window. Rows must therefore be drawn in ranking order,
 * after the pair is reset.
 */
#include "ui/screens/dungeons/ui_battle_rank.h"

#include <array>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/util/battle_points.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/screens/dungeons/ui_battle_solo.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

constexpr std::array<std::string_view, 5> kClassEmblems{"party_character01", "party_character02", "party_character03",
                                                        "party_character04", "party_character05"};
// Ranks 1 to this one show a medal picture, and the rest show text.
constexpr int kLastMedal = 3;

}  // namespace

HALCYRA_COMPONENT(UIBattleRank);
HALCYRA_COMPONENT(UIBattleRankItem);

// --- The popup ---

void UIBattleRank::Describe(Type<UIBattleRank>& type) {
    type.Field("rankList", &UIBattleRank::rankList);
    type.Field("tweenScale", &UIBattleRank::tweenScale).Optional();
    type.Method("OnRecvPvPRankInfo", &UIBattleRank::OnRecvPvPRankInfo);
    type.Method("OnClickClose", &UIBattleRank::OnClickClose);
}

// Registers the popup's node for the ranking message; OnDestroy must remove the same pair of
// message and node.
void UIBattleRank::OnCreate() {
    CommonUtil::AddSendMSGObject(Messages::OnRecvPvPRankInfo, &GetNode());
}

void UIBattleRank::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvPvPRankInfo, &GetNode());
}

void UIBattleRank::OnShow() {
    UIGameMenu::PushPopup(&GetNode());
    // Drawn before the request goes out, so a ranking already at hand shows without waiting for
    // the answer.
    OnRecvPvPRank();
    if (ObjectManager::instance) ObjectManager::instance->sendPvpRankList();
    if (tweenScale) tweenScale->Restart();
}

void UIBattleRank::OnRecvPvPRank() {
    rows.Clear();
    if (!ObjectManager::instance) return;
    // A pass of its own: the rows go on from where the window's last pass left the running pair otherwise.
    if (UIBattleSolo::instance) {
        // Rank 0 tells DrawRank that there is no earlier row to tie with.
        UIBattleSolo::instance->playerRank = 0;
        UIBattleSolo::instance->playerScore = 0;
    }
    const Shared<PlayerData> local = LocalPlayer();
    const auto ranking = ObjectManager::instance->getPvPRank();
    // The own row is drawn right after its place in the ranking, while the running pair holds that place's rank.
    for (size_t i = 0; i < ranking.size() && i < kShownRanks; ++i) {
        const Ref<UIBattleRankItem> row = rows.Add();
        if (!row) return;
        row->SetPlayer(ranking[i]);
        // Matched by id, since the ranking's record need not be the same object as the local one.
        if (!local || ranking[i]->nPID != local->nPID) continue;
        const Ref<UIBattleRankItem> own = rows.Add();
        if (!own) return;
        // Passing the local record itself is what gives this copy the own look, as SetPlayer
        // compares pointers.
        own->SetPlayer(local);
        rows.MoveToFront(own);
    }
    rankList->Reposition();
}

// --- A row ---

void UIBattleRankItem::Describe(Type<UIBattleRankItem>& type) {
    type.Field("rankSpr", &UIBattleRankItem::rankSpr);
    type.Field("rankLabel", &UIBattleRankItem::rankLabel);
    type.Field("classSpr", &UIBattleRankItem::classSpr);
    type.Field("nameLabel", &UIBattleRankItem::nameLabel);
    type.Field("guildLabel", &UIBattleRankItem::guildLabel);
    type.Field("powerLabel", &UIBattleRankItem::powerLabel);
    type.Field("gradeSpr", &UIBattleRankItem::gradeSpr).Optional();
    type.Field("backSpr", &UIBattleRankItem::backSpr);
}

void UIBattleRankItem::SetPlayer(const Shared<PlayerData>& player) {
    player_ = player;
    if (!player || !player->objectData) return;
    const CharacterStatus& status = player->objectData->status;
    // The running pair lives on that window, so without it the rank's sprite and label stay as
    // they are.
    if (UIBattleSolo::instance) DrawRank(*player);
    const int byClass = player->charType.byClass;
    if (byClass < static_cast<int>(kClassEmblems.size())) classSpr->SetSprite(kClassEmblems[byClass]);
    nameLabel->SetText(player->szName);
    guildLabel->SetText(status.ToStringPVPTotalScore());
    // The own row takes its power from GetPlayerBattlePoint and not from the record's combatPoint.
    const bool isOwn = player == LocalPlayer();
    backSpr->SetSprite(isOwn ? "my_rank_list" : "rank_list");
    powerLabel->SetText(isOwn ? Format("{0:N0}", CommonUtil::GetPlayerBattlePoint())
                              : Format("{0:N0}", player->combatPoint));
}

// A row whose score equals the one before repeats its rank. After rank 4 with score 900, a row of
// rank 5 with score 900 also shows 4, and one of rank 6 with score 850 shows 6 and becomes the new
// pair. The own copy, drawn straight after its place, repeats that rank in the same way while both
// records hold the same score.
void UIBattleRankItem::DrawRank(const PlayerData& player) {
    UIBattleSolo& window = *UIBattleSolo::instance;
    const CharacterStatus& status = player.objectData->status;
    if (window.playerRank != 0 && window.playerScore == status.pvp_score) {
        if (window.playerRank > kLastMedal) {
            rankSpr->SetActive(false);
            rankLabel->SetActive(true);
            rankLabel->SetText(Format("{0:N0}위", window.playerRank));
        } else {
            ShowMedal(window.playerRank);
        }
        // The pair stays as it is, so a whole run of ties keeps the first one's rank.
        return;
    }
    // Rank 0 and ranks past the medals fall through to the status's own text.
    if (status.pvp_rank >= 1 && status.pvp_rank <= kLastMedal) {
        ShowMedal(status.pvp_rank);
    } else {
        rankSpr->SetActive(false);
        rankLabel->SetActive(true);
        rankLabel->SetText(status.ToStringPVPRank());
    }
    window.playerRank = status.pvp_rank;
    window.playerScore = status.pvp_score;
}

// The medal and the label take each other's place, so both are set each time. Every rank but 1 and
// 2 draws "rank_3", so the caller must check the range first.
void UIBattleRankItem::ShowMedal(int rank) {
    rankSpr->SetActive(true);
    rankSpr->SetSprite(rank == 1 ? "rank_1" : rank == 2 ? "rank_2" : "rank_3");
    rankLabel->SetActive(false);
}

}  // namespace halcyra
