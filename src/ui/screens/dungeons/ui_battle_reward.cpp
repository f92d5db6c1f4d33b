/*
 * Fills the arena's reward popup from the tier table and sends the claim for the tier in the
 * player's status. Showing the popup rebuilds the rows, each of which draws its own tier through
 * SetData. The claim is independent of the rows: it reads the tier afresh from the status at the
 * click, so the list needs no selection.
 */
#include "ui/screens/dungeons/ui_battle_reward.h"

#include <array>

#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_data.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

constexpr int kNoTierText = 5501;

}  // namespace

HALCYRA_COMPONENT(UIBattleReward);
HALCYRA_COMPONENT(UIBattleRewardItem);

// --- The popup ---

void UIBattleReward::Describe(Type<UIBattleReward>& type) {
    type.Field("rewardList", &UIBattleReward::rewardList);
    type.Field("rewardBtn", &UIBattleReward::rewardBtn).Optional();
    type.Field("tweenScale", &UIBattleReward::tweenScale).Optional();
    type.Method("OnClickReward", &UIBattleReward::OnClickReward);
    type.Method("OnClickClose", &UIBattleReward::OnClickClose);
}

void UIBattleReward::OnShow() {
    UIGameMenu::PushPopup(&GetNode());
    // Built from the local table on each showing, without waiting for a message.
    OnRecvPvPReward();
    if (tweenScale) tweenScale->Restart();
}

void UIBattleReward::OnRecvPvPReward() {
    // Cleared before the table is checked, so a missing table leaves an empty list and no stale
    // rows.
    rows.Clear();
    const auto table = GetTable<XML_GameData_Table>();
    if (!table) return;
    rows.Show(table->PvpTiers(),
              [](UIBattleRewardItem& row, const XML_GameData_pvpv_tier_infoData& tier) { row.SetData(&tier); });
    rewardList->Reposition();
}

void UIBattleReward::OnClickReward() {
    const CharacterStatus* status = MyCharacter::Status();
    const int tier = status ? status->pvp_reward_tier : 0;
    // Zero stands both for a missing status and for no tier granted. The popup stays open after
    // the warning, but closes once a claim is sent.
    if (tier < 1) {
        CommonUtil::OpenWarningMsg(kNoTierText);
        return;
    }
    Network_Send::instance->C2G_PVP_Reward(tier);
    SetActive(false);
}

// --- A row ---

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
    // An exact rank wins over a percentage: rank 1 reads "1등", while rank 0 with rank_per 10 reads
    // "10%".
    if (data->rank != 0) {
        rankLabel->SetText(Format("{0}등", data->rank));
    } else if (data->rank_per != 0) {
        rankLabel->SetText(Format("{0}%", data->rank_per));
    }
    // The two arrays run parallel to the reward columns of the table: slot 0 pairs rewardItemSpr1
    // and rewardItemLabel1 with reward_item_index[0] and reward_item_num[0].
    const std::array sprites{rewardItemSpr1, rewardItemSpr2, rewardItemSpr3};
    const std::array labels{rewardItemLabel1, rewardItemLabel2, rewardItemLabel3};
    const auto items = GetTable<XML_Item_Table>();
    for (size_t k = 0; k < sprites.size(); ++k) {
        const int index = data->reward_item_index[k];
        // Index 0 marks an empty slot. An index without an item row is treated the same way, and
        // so is a missing item table.
        const Row<XML_Item> item = index != 0 && items ? items->Find(index) : nullptr;
        // Set in both directions, so that filling a row again can bring back a slot that was
        // hidden.
        sprites[k]->SetActive(static_cast<bool>(item));
        labels[k]->SetActive(static_cast<bool>(item));
        if (!item) continue;
        sprites[k]->SetSprite(item->itemicon);
        labels[k]->SetText(Format("{0}", data->reward_item_num[k]));
    }
}

}  // namespace halcyra
