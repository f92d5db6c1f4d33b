/*
 * Pairs item indexes with counts and fills popup slots from the pairs by position.
 */
#include "ui/shell/reward_slots.h"

#include <algorithm>

#include "data/records/item_data.h"
#include "engine/ui/label.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra {

std::vector<RewardItem> RewardItemsOf(std::span<const int> indexes, std::span<const int> counts, size_t most,
                                      bool endAtEmpty) {
    std::vector<RewardItem> rewards;
    // The shortest limit wins, so neither span is read past its end.
    const size_t columns = std::min({indexes.size(), counts.size(), most});
    for (size_t n = 0; n < columns; ++n) {
        // Indexes 5, 0, 7 give one reward here; without endAtEmpty they give three, and the middle
        // slot is hidden.
        if (endAtEmpty && indexes[n] == 0) break;
        rewards.emplace_back(indexes[n], counts[n]);
    }
    return rewards;
}

void ShowRewardSlots(const std::vector<Ref<UIPopupItemIcon>>& icons, const std::vector<RewardItem>& rewards,
                     const std::vector<Ref<Label>>& names) {
    for (size_t slot = 0; slot < icons.size(); ++slot) {
        // The size is tested first, so slots beyond the last reward are hidden without reading the
        // list.
        const bool isShown = slot < rewards.size() && rewards[slot].first >= 1;
        icons[slot]->SetActive(isShown);
        if (slot < names.size()) names[slot]->SetActive(isShown);
        if (!isShown) continue;
        auto item = MakeShared<ItemData>(rewards[slot].first);
        item->itemCount = rewards[slot].second;
        icons[slot]->SetIcon(item);
        if (slot < names.size()) names[slot]->SetText(item->item_name);
    }
}

}  // namespace halcyra
