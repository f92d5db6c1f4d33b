/*
 * Writes a guild raid's rewards into the labels and slots that the caller hands over, and formats
 * the time left of an open raid. Nothing is kept between calls.
 */
#include "ui/screens/guild/guild_raid_rewards.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "ui/shell/reward_slots.h"

namespace halcyra {
namespace {

// The most item columns read from a raid's row.
constexpr size_t kRewardSlots = 4;

}  // namespace

void ShowGuildRaidRewards(const TXGameTable::XML_GameData_guild_raid_dungeon_info& raid,
                          const GuildRaidRewardLabels& labels, const std::vector<Ref<UIPopupItemIcon>>& itemicons,
                          const std::vector<Ref<Label>>& itemNames) {
    labels.dia->SetText("길드 다이아 x" + CommonUtil::ConvertValueStringFormat(raid.reward_guild_diamond));
    labels.gold->SetText("길드 골드 x" + CommonUtil::ConvertValueStringFormat(raid.reward_guild_gold));
    labels.exp->SetText("길드 경험치 x" + CommonUtil::ConvertValueStringFormat(raid.reward_guild_exp));
    ShowRewardSlots(itemicons, RewardItemsOf(raid.reward_item_index, raid.reward_item_num, kRewardSlots), itemNames);
}

// A raid open for more than a day still shows every hour that is left.
std::string GuildRaidCountdown(double secondsLeft) {
    // Parts of a second are dropped and a time already past counts as 0. For 93784.9 seconds the
    // text is "26:03:04", as the hours do not wrap at 24.
    const auto left = static_cast<int64_t>(std::max(0.0, std::floor(secondsLeft)));
    return Format("{0:D2}:{1:D2}:{2:D2}", left / 3600, left % 3600 / 60, left % 60);
}

}  // namespace halcyra
