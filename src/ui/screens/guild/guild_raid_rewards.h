// What a guild raid gives: the guild's diamonds, gold and experience, and up to four items, as its open popup and its
// result show them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class UIPopupItemIcon;
namespace TXGameTable {
struct XML_GameData_guild_raid_dungeon_info;
}

struct GuildRaidRewardLabels {
    Ref<Label> dia;
    Ref<Label> gold;
    Ref<Label> exp;
};

// Every name label is hidden, then the raid's items fill the slots in order until the first empty column.
void ShowGuildRaidRewards(const TXGameTable::XML_GameData_guild_raid_dungeon_info& raid,
                          const GuildRaidRewardLabels& labels, const std::vector<Ref<UIPopupItemIcon>>& itemicons,
                          const std::vector<Ref<Label>>& itemNames);

// The time left of an open raid, "HH:MM:SS" with every hour counted.
std::string GuildRaidCountdown(double secondsLeft);

}  // namespace halcyra
