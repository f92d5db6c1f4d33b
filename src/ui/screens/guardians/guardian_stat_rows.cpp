/*
 * Fills a fixed set of stat rows from a guardian's main stats, matching them by position; stats
 * beyond the last row are not shown.
 */
#include "ui/screens/guardians/guardian_stat_rows.h"

#include "data/records/guardian_data.h"
#include "data/util/attributes.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"

namespace halcyra {

void ShowGuardianStats(const std::vector<Ref<Label>>& titles, const GuardianData& guardian) {
    for (size_t row = 0; row < titles.size(); ++row) {
        Label& title = *titles[row];
        const MainStat* stat = row < guardian.mainStats.size() ? &guardian.mainStats[row] : nullptr;
        // A row hides when the guardian has fewer stats or when the stat's key is empty, so rows
        // reused for another guardian show no leftovers.
        title.SetActive(stat && !stat->key.empty());
        if (!stat || stat->key.empty()) continue;
        const int code = CommonUtil::GetAttributeTextIndex(stat->key);
        title.SetText(CommonUtil::GetAttributeText(code));
        // The value label must be the first child of the title; without it only the name is
        // written.
        const Ref<Node> valueNode = title.GetNode().Child(0);
        if (const Ref<Label> value = valueNode ? valueNode->Get<Label>() : nullptr) {
            value->SetText(
                "+" + CommonUtil::ConvertValueStringFormat(stat->value, CommonUtil::GetAttributeTextFormatType(code)));
        }
    }
}

}  // namespace halcyra
