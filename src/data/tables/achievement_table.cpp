/*
 * Maps the achievement table's field names to members and, in Complete, derives the lists and
 * counts used for lookups. Complete works in a fixed order: withdrawn rows go first, then the
 * index is built, then one pass fills the rest. The derived lists point into the achievement
 * vector, so that vector must not be changed afterwards.
 */
#include "data/tables/achievement_table.h"

#include <algorithm>

#include "base/describe.h"
#include "net/protocol/feature_codes.h"

namespace halcyra::TXGameTable {
namespace {

// Any word besides the three periods, misspelt ones included, becomes AMT_MAIN and so enters none
// of the periodic counts.
ACHIEVEMENT_MAIN_TYPE ChangeAchieveMainType(std::string_view word) {
    if (word == "amt_daily") return AMT_DAILY;
    if (word == "amt_weekly") return AMT_WEEKLY;
    return word == "amt_monthly" ? AMT_MONTHLY : AMT_MAIN;
}

}  // namespace

void XML_Achievement_Step_info::Describe(Type<XML_Achievement_Step_info>& type) {
    type.Base<XML_Base>();
    type.Field("step", &XML_Achievement_Step_info::step);
    type.Field("complete_count", &XML_Achievement_Step_info::complete_count);
    type.Field("complete_exp", &XML_Achievement_Step_info::complete_exp);
    type.Field("name", &XML_Achievement_Step_info::name);
    type.Field("desc", &XML_Achievement_Step_info::desc);
    type.Field("need_index", &XML_Achievement_Step_info::need_index);
    type.Numbered("reward_item_index_{0}", &XML_Achievement_Step_info::reward_item_index, 1);
    type.Numbered("reward_item_num_{0}", &XML_Achievement_Step_info::reward_item_num, 1);
    type.Field("level", &XML_Achievement_Step_info::level);
    type.Field("map", &XML_Achievement_Step_info::map);
}

// Merely a holder for the step rows; XML_Achievement::Steps reaches through it.
void XML_Achievement_Step::Describe(Type<XML_Achievement_Step>& type) {
    type.Base<XML_Base>();
    type.Field("step", &XML_Achievement_Step::step);
}

void XML_Achievement::Describe(Type<XML_Achievement>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_Achievement::index);
    type.Field("main_type", &XML_Achievement::main_type);
    // A value read for this field does not last, as Complete overwrites it from main_type.
    type.Field("maintype", &XML_Achievement::maintype);
    type.Field("category_type", &XML_Achievement::category_type);
    type.Field("money_type", &XML_Achievement::money_type);
    type.Field("achievement_type", &XML_Achievement::achievement_type);
    type.Field("max_step", &XML_Achievement::max_step);
    type.Field("non_active", &XML_Achievement::non_active);
    type.Field("hunt", &XML_Achievement::hunt);
    type.Field("level_type", &XML_Achievement::level_type);
    type.Field("achievement_step_info", &XML_Achievement::achievement_step_info);
}

void XML_Achievement_Table::Describe(Type<XML_Achievement_Table>& type) {
    type.Base<XML_Base>();
    type.Field("achievement", &XML_Achievement_Table::achievement);
}

void XML_Achievement_Table::Complete() {
    // Erasing shifts the rows behind a withdrawn one, so pointers taken before this step would end
    // up at the wrong row.
    std::erase_if(achievement, [](const XML_Achievement& row) { return row.non_active == 1; });
    mapAchievement.Build(achievement, &XML_Achievement::index);

    // Clearing the counts and lists keeps a second run from adding to the results of the first.
    DailyMaxCount = WeeklyMaxCount = MonthlyMaxCount = 0;
    huntQuest.clear();
    christmasEventList.clear();
    // Walking backwards gives christmasEventList its order: event rows 5 and then 9 in the table
    // are listed as 9, 5.
    for (auto row = achievement.rbegin(); row != achievement.rend(); ++row) {
        if (row->hunt == XML_Achievement::kHuntingQuest) huntQuest.emplace_back(&*row);
        if (row->hunt == XML_Achievement::kEvent) christmasEventList.emplace_back(&*row);
        row->maintype = ChangeAchieveMainType(row->main_type);
        if (row->maintype == AMT_DAILY) ++DailyMaxCount;
        if (row->maintype == AMT_WEEKLY) ++WeeklyMaxCount;
        if (row->maintype == AMT_MONTHLY) ++MonthlyMaxCount;
    }
    // Puts the hunting quests, gathered last row first, in ascending order of index.
    std::ranges::stable_sort(huntQuest, {}, [](Row<XML_Achievement> row) { return row->index; });
}

}  // namespace halcyra::TXGameTable
