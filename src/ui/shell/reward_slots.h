// The item rewards of a game-data row, as the raid and dungeon screens show them in their slots.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class UIPopupItemIcon;

// An item index (0 for none) and its count.
using RewardItem = std::pair<int, int>;

// The rewards of a row's index and count columns, at most `most` of them. With `endAtEmpty` the first empty index ends
// the list; otherwise every column keeps its place, empty ones too.
std::vector<RewardItem> RewardItemsOf(std::span<const int> indexes, std::span<const int> counts, size_t most,
                                      bool endAtEmpty = true);

// Slot n shows reward n: its icon with the item and count and, when there are name labels, its name. A slot without a
// reward, or with an empty one, is hidden with its name.
void ShowRewardSlots(const std::vector<Ref<UIPopupItemIcon>>& icons, const std::vector<RewardItem>& rewards,
                     const std::vector<Ref<Label>>& names = {});

}  // namespace halcyra
