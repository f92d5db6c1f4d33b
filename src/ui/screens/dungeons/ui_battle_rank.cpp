#include "ui/screens/dungeons/ui_battle_rank.h"

#include <array>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/battle_points.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/screens/dungeons/ui_battle_solo.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

constexpr int kNoTierText = 5501;
constexpr std::array<std::string_view, 5> kClassEmblems{"party_character01", "party_character02", "party_character03",
                                                        "party_character04", "party_character05"};
constexpr int kLastMedal = 3;

}  // namespace

HALCYRA_COMPONENT(UIBattleRank);
HALCYRA_COMPONENT(UIBattleRankItem);
HALCYRA_COMPONENT(UIBattleReward);
HALCYRA_COMPONENT(UIBattleRewardItem);

// --- Ranking ---

void UIBattleRank::Describe(Type<UIBattleRank>& type) {
    type.Field("rankList", &UIBattleRank::rankList);
    type.Field("tweenScale", &UIBattleRank::tweenScale).Optional();
    type.Method("OnRecvPvPRankInfo", &UIBattleRank::OnRecvPvPRankInfo);
    type.Method("OnClickClose", &UIBattleRank::OnClickClose);
}

void UIBattleRank::OnCreate() {
    CommonUtil::AddSendMSGObject(Messages::OnRecvPvPRankInfo, &GetNode());
}

void UIBattleRank::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvPvPRankInfo, &GetNode());
}

void UIBattleRank::OnShow() {
    UIGameMenu::PushPopup(&GetNode());
    OnRecvPvPRank();
    if (ObjectManager::instance) ObjectManager::instance->sendPvpRankList();
    if (tweenScale) tweenScale->Restart();
}

void UIBattleRank::OnRecvPvPRank() {
    rankList->GetNode().DestroyChildrenNow();
    if (!ObjectManager::instance) return;
    // A pass of its own: the rows go on from where the window's last pass left the running pair otherwise.
    if (UIBattleSolo::instance) {
        UIBattleSolo::instance->playerRank = 0;
        UIBattleSolo::instance->playerScore = 0;
    }
    const Shared<PlayerData> local = LocalPlayer();
    const auto ranking = ObjectManager::instance->getPvPRank();
    for (size_t i = 0; i < ranking.size() && i < kShownRanks; ++i) {
        const auto row = UIObjectPool::instance->Open<UIBattleRankItem>(UI_TYPE::BATTLERANKITEM, rankList->GetNode());
        if (!row) return;
        CommonUtil::InitTransform(&row->GetNode());
        row->SetPlayer(ranking[i]);
        if (!local || ranking[i]->nPID != local->nPID) continue;
        const auto own = UIObjectPool::instance->Open<UIBattleRankItem>(UI_TYPE::BATTLERANKITEM, rankList->GetNode());
        if (!own) return;
        CommonUtil::InitTransform(&own->GetNode());
        own->SetPlayer(local);
        own->GetNode().SetSiblingIndex(0);
    }
    rankList->Reposition();
}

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
    if (UIBattleSolo::instance) DrawRank(*player);
    const int byClass = player->charType.byClass;
    if (byClass < static_cast<int>(kClassEmblems.size())) classSpr->SetSprite(kClassEmblems[byClass]);
    nameLabel->SetText(player->szName);
    guildLabel->SetText(status.ToStringPVPTotalScore());
    const bool isOwn = player == LocalPlayer();
    backSpr->SetSprite(isOwn ? "my_rank_list" : "rank_list");
    powerLabel->SetText(isOwn ? Format("{0:N0}", CommonUtil::GetPlayerBattlePoint())
                              : Format("{0:N0}", player->combatPoint));
}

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
        return;
    }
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

void UIBattleRankItem::ShowMedal(int rank) {
    rankSpr->SetActive(true);
    rankSpr->SetSprite(rank == 1 ? "rank_1" : rank == 2 ? "rank_2" : "rank_3");
    rankLabel->SetActive(false);
}

// --- Rewards ---

void UIBattleReward::Describe(Type<UIBattleReward>& type) {
    type.Field("rewardList", &UIBattleReward::rewardList);
    type.Field("rewardBtn", &UIBattleReward::rewardBtn).Optional();
    type.Field("tweenScale", &UIBattleReward::tweenScale).Optional();
    type.Method("OnClickReward", &UIBattleReward::OnClickReward);
    type.Method("OnClickClose", &UIBattleReward::OnClickClose);
}

void UIBattleReward::OnShow() {
    UIGameMenu::PushPopup(&GetNode());
    OnRecvPvPReward();
    if (tweenScale) tweenScale->Restart();
}

void UIBattleReward::OnRecvPvPReward() {
    rewardList->GetNode().DestroyChildrenNow();
    const auto table = GetTable<XML_GameData_Table>();
    if (!table) return;
    for (const XML_GameData_pvpv_tier_infoData& tier : table->PvpTiers()) {
        const auto row =
            UIObjectPool::instance->Open<UIBattleRewardItem>(UI_TYPE::BATTLEREWARDITEM, rewardList->GetNode());
        if (!row) return;
        CommonUtil::InitTransform(&row->GetNode());
        row->SetData(&tier);
    }
    rewardList->Reposition();
}

void UIBattleReward::OnClickReward() {
    const Shared<PlayerData> player = LocalPlayer();
    const int tier = player ? player->objectData->status.pvp_reward_tier : 0;
    if (tier < 1) {
        CommonUtil::OpenWarningMsg(kNoTierText);
        return;
    }
    Network_Send::instance->C2G_PVP_Reward(tier);
    SetActive(false);
}

void UIBattleRewardItem::Describe(Type<UIBattleRewardItem>& type) {
    type.Field("rankLabel", &UIBattleRewardItem::rankLabel);
    type.Field("rewardItemSpr1", &UIBattleRewardItem::rewardItemSpr1);
    type.Field("rewardItemSpr2", &UIBattleRewardItem::rewardItemSpr2);
    type.Field("rewardItemSpr3", &UIBattleRewardItem::rewardItemSpr3);
    type.Field("rewardItemLabel1", &UIBattleRewardItem::rewardItemLabel1);
    type.Field("rewardItemLabel2", &UIBattleRewardItem::rewardItemLabel2);
    type.Field("rewardItemLabel3", &UIBattleRewardItem::rewardItemLabel3);
}

void UIBattleRewardItem::SetData(const XML_GameData_pvpv_tier_infoData* data) {
    if (!data) return;
    if (data->rank != 0) {
        rankLabel->SetText(Format("{0}등", data->rank));
    } else if (data->rank_per != 0) {
        rankLabel->SetText(Format("{0}%", data->rank_per));
    }
    const std::array sprites{rewardItemSpr1, rewardItemSpr2, rewardItemSpr3};
    const std::array labels{rewardItemLabel1, rewardItemLabel2, rewardItemLabel3};
    const auto items = GetTable<XML_Item_Table>();
    for (size_t k = 0; k < sprites.size(); ++k) {
        const int index = data->reward_item_index[k];
        const Row<XML_Item> item = index != 0 && items ? items->Find(index) : nullptr;
        sprites[k]->SetActive(static_cast<bool>(item));
        labels[k]->SetActive(static_cast<bool>(item));
        if (!item) continue;
        sprites[k]->SetSprite(item->itemicon);
        labels[k]->SetText(Format("{0}", data->reward_item_num[k]));
    }
}

}  // namespace halcyra
