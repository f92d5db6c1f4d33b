/*
 * Draws one guild's row in the raid ranking: a medal and a share of the pool for places 1 to 3, a
 * plain number for later places. The share and the time text come from the static helpers of
 * UIGuildRaidRanking.
 */
#include "ui/screens/guild/ui_guild_raid_ranking_list_item.h"

#include "base/checked.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "ui/screens/guild/ui_guild_raid_ranking.h"

namespace halcyra {
namespace {

// Goes with the three shares in UIGuildRaidRanking: Share returns 0 for a place beyond them, even
// if more medals are added here.
constexpr int kMedalPlaces = 3;

}  // namespace

HALCYRA_COMPONENT(UiGuildRaidRankingListItem);

void UiGuildRaidRankingListItem::Describe(Type<UiGuildRaidRankingListItem>& type) {
    type.Field("rankingObj", &UiGuildRaidRankingListItem::rankingObj);
    type.Field("rankingLabel", &UiGuildRaidRankingListItem::rankingLabel);
    type.Field("guildNameLabel", &UiGuildRaidRankingListItem::guildNameLabel);
    type.Field("clearTimeLabel", &UiGuildRaidRankingListItem::clearTimeLabel);
    type.Field("rewardLabel", &UiGuildRaidRankingListItem::rewardLabel);
    type.Field("guildDia", &UiGuildRaidRankingListItem::guildDia);
}

void UiGuildRaidRankingListItem::SetRankingItem(int rank, int /*gid*/, const std::string& name, int clearTime,
                                                int accureDia) {
    rankingLabel->SetActive(false);
    for (const Ref<Node>& medal : rankingObj) medal->SetActive(false);
    if (rank > kMedalPlaces) {
        // Nothing here switches it on again. That fits rows made afresh for each entry; a reused
        // row would keep it hidden.
        guildDia->SetActive(false);
        rankingLabel->SetActive(true);
        rankingLabel->SetText(std::to_string(rank));
        rewardLabel->SetText("");
    } else if (rank >= 1) {
        // The medals are a list filled from outside the code, so a shorter list leaves the place
        // without a medal.
        if (InRange(rankingObj, rank - 1)) rankingObj[static_cast<size_t>(rank - 1)]->SetActive(true);
        rewardLabel->SetText(CommonUtil::ConvertValueStringFormat(UIGuildRaidRanking::Share(rank, accureDia)));
    }
    guildNameLabel->SetText(name);
    clearTimeLabel->SetText(UIGuildRaidRanking::ClearTimeText(clearTime));
}

}  // namespace halcyra
