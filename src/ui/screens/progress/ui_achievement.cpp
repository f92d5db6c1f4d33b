/*
 * Builds the achievement screen from the tables and the tracker's records, and keeps it in step
 * with the server's answers. OnStart copies a record for each listed achievement into its
 * category's entries and sums the tab counts; ChangeTab then shows either the grade page or the
 * rows of one category. Claims go out through the rows, and their results come back through
 * RefreshData, which updates the entry, its row and its tab together. The player's grade is read
 * afresh from the player data whenever it is drawn.
 */
#include "ui/screens/progress/ui_achievement.h"

#include "base/format.h"
#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "net/protocol/feature_codes.h"
#include "ui/hud/ui_game.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_Table;

constexpr int kRewardRequestedText = 15;
constexpr int kNothingToClaimText = 6202;
constexpr int kStepCompleted = 1;
constexpr int kRewardTaken = 2;
// Grade rows stand this far apart; from the third grade on, the page opens at the player's.
constexpr float kGradeSpacing = 300;
constexpr int kFirstScrolledGrade = 3;

// A main achievement with a nonzero hunt value is left out too.
bool IsListed(const XML_Achievement& row) {
    return row.maintype == AMT_MAIN && row.hunt == 0;
}

// Steps behind the record: a step whose reward is taken counts only when it is the last.
int StepsDone(const UIAchievementData& data, int maxStep) {
    // Of five steps, standing on step 3 counts as 2 done; standing on step 5 counts as 4, and as 5
    // once its reward is taken.
    if (data.step == maxStep && data.isReward) return data.step;
    return data.step - 1;
}

// Null when there is no local player, so callers test it before use. The pointer is not owned and
// is used at once, not stored.
const PlayerData* Player() {
    return LocalPlayer().Unchecked().get();
}

}  // namespace

HALCYRA_COMPONENT(UIAchievement);

void UIAchievement::Describe(Type<UIAchievement>& type) {
    type.Field("categoryTabs", &UIAchievement::categoryTabs);
    type.Field("GradeObj", &UIAchievement::GradeObj);
    type.Field("GradeGrid", &UIAchievement::GradeGrid);
    type.Field("gradeScroll", &UIAchievement::gradeScroll);
    type.Field("gradeBar", &UIAchievement::gradeBar);
    type.Field("expLabel", &UIAchievement::expLabel);
    type.Field("ListObj", &UIAchievement::ListObj);
    type.Field("ListGrid", &UIAchievement::ListGrid);
    type.Field("listScroll", &UIAchievement::listScroll);
    type.Method("ChangeTab", &UIAchievement::ChangeTab);
    type.Method("AllRequest", &UIAchievement::AllRequest);
}

// The position in kNames plus one is the category, since GRADE holds 0: "act_item" stands at 3 and
// gives ITEM, which is 4. The names must therefore keep the order of the enum. An unknown name
// gives GRADE.
int UIAchievement::GetCategory(std::string_view categoryType) {
    static constexpr std::string_view kNames[] = {"act_combat", "act_adventure", "act_character",
                                                  "act_item",   "act_social",    "act_spend"};
    for (int category = 0; category < static_cast<int>(std::size(kNames)); ++category) {
        if (kNames[category] == categoryType) return category + 1;
    }
    return GRADE;
}

void UIAchievement::OnCreate() {
    instance = this;
}

void UIAchievement::OnStart() {
    // Clears the counts first, because the loop below adds to them.
    for (const Ref<UIAchieveTab>& tab : categoryTabs) tab->NonActive();
    for (const XML_Achievement& row : GetTable<XML_Achievement_Table>()->achievement) {
        if (!IsListed(row)) continue;
        UIAchievementData data;
        data.SetIndex(row.index);
        const int category = GetCategory(row.category_type);
        DataOf(category).push_back(data);
        // The entry is stored even when the screen has no tab for its category; only the counting
        // is skipped.
        if (category >= std::ssize(categoryTabs)) continue;
        UIAchieveTab& tab = *categoryTabs[category];
        tab.MaxCount += row.max_step;
        tab.currCount += StepsDone(data, row.max_step);
        if (data.isComplete && !data.isReward) CatergoryNewInfo(category, true);
    }
    RefreshGrade();
    const auto& grades = GetTable<XML_GameData_Table>()->AchievementLevels();
    gradeItemList.Show(grades, &UIAchievementGradeItem::SetInfo);
    if (!categoryTabs.empty()) {
        // The grade tab counts grades, not steps. These assignments come after the loop and
        // replace whatever entries with an unknown category name added to this tab.
        categoryTabs[GRADE]->currCount = Player() ? Player()->achievement_level : 0;
        categoryTabs[GRADE]->MaxCount = static_cast<int>(grades.size());
    }
    GradeGrid->RepositionAndRewind();
    for (const Ref<UIAchieveTab>& tab : categoryTabs) tab->SetProgressBar();
    currCategory = GRADE;
    // ChangeTab only toggles, so it relies on currCategory naming the one tab that is on; that
    // state begins here.
    if (!categoryTabs.empty()) categoryTabs[GRADE]->Active();
    SetGradeList();
}

void UIAchievement::OnDestroy() {
    if (UIGame::instance) UIGame::instance->AchieveCheck();
}

// True adds one claimable entry to the tab's count and false takes one away. A category without a
// tab is ignored.
void UIAchievement::CatergoryNewInfo(int category, bool check) {
    if (category < 0 || category >= std::ssize(categoryTabs)) return;
    UIAchieveTab& tab = *categoryTabs[category];
    tab.SetNewInfoCount(tab.NewInfoCount() + (check ? 1 : -1));
}

void UIAchievement::RefreshGrade() {
    const int grade = Player() ? Player()->achievement_level : 0;
    const auto& grades = GetTable<XML_GameData_Table>()->AchievementLevels();
    // Progress is measured against the row after the player's grade. Where there is none, need,
    // have and share are all 0, so the bar is empty and nothing is divided by zero.
    const auto next = FindRow(grades, &TXGameTable::XML_GameData_achievement_levelup_info::index, grade + 1);
    const int need = next ? next->exp : 0;
    const int have = next && Player() ? Player()->achievement_exp : 0;
    const double share = need > 0 ? static_cast<double>(have) / need : 0;
    gradeBar->SetFillAmount(static_cast<float>(share));
    // The formatter gets the share in ten-thousandths: 250 of 1,000 is 0.25 and is passed as 2500.
    expLabel->SetText(Format("Lv.{0} {1:N0} / {2:N0}({3})", grade, have, need,
                             CommonUtil::ConvertValueStringFormat(share * 10000, STRINGFORMATTYPE::PER)));
}

void UIAchievement::SetGradeList() {
    RefreshGrade();
    GradeObj->SetActive(true);
    ListObj->SetActive(false);
    uiActItemList.Clear();
    const int grade = Player() ? Player()->achievement_level : 0;
    if (grade < kFirstScrolledGrade) {
        gradeScroll->ResetPosition();
    } else {
        // Grade 5 scrolls to 4 * 300 = 1200, where its row starts; grades 1 and 2 stay at the top.
        gradeScroll->ScrollToOffset(static_cast<float>(grade - 1) * kGradeSpacing);
    }
}

// The tabs are toggled rather than switched, since deselecting a tab forgets the counts that it shows.
void UIAchievement::ChangeTab(const std::string& name) {
    const int category = ParseNumber<int>(name).value_or(-1);
    // Text that is not a number becomes -1 and is ignored, as are the tab already shown and a
    // number without a tab.
    if (category == currCategory || category < 0 || category >= std::ssize(categoryTabs)) return;
    categoryTabs[currCategory]->Toggle();
    categoryTabs[category]->Toggle();
    currCategory = category;
    if (currCategory == GRADE) {
        SetGradeList();
    } else {
        SetList();
    }
}

void UIAchievement::SetList() {
    GradeObj->SetActive(false);
    ListObj->SetActive(true);
    // DataOf creates an empty list for a category that has no entries, so the page then simply has
    // no rows.
    uiActItemList.Show(DataOf(currCategory), &UIAchievementListItem::SetData);
    ListGrid->RepositionAndRewind();
}

void UIAchievement::AllRequest() {
    bool requested = false;
    for (const Ref<UIAchievementListItem>& row : uiActItemList.Rows()) {
        if (!row->uiachieveData.isComplete || row->uiachieveData.isReward) continue;
        // True silences the row's own message, so one message follows the loop however many claims
        // were sent. The row's reward flag is not changed here; RefreshData renews it.
        row->OnClickItem(true);
        requested = true;
    }
    CommonUtil::OpenWarningMsg(requested ? kRewardRequestedText : kNothingToClaimText);
}

void UIAchievement::RefreshData(int index, int refreshType) {
    if (currCategory == GRADE) return;
    const Row<XML_Achievement> row = GetTable<XML_Achievement_Table>()->Find(index);
    // An answer for an achievement outside the category shown changes nothing here.
    if (!row || GetCategory(row->category_type) != currCategory) return;
    auto& entries = DataOf(currCategory);
    const auto entry = std::ranges::find(entries, index, &UIAchievementData::index);
    if (entry == entries.end()) return;
    // Copies the tracker's record again, so the tracker must already hold the new values when this
    // is called.
    entry->SetIndex(index);
    const auto position = static_cast<size_t>(entry - entries.begin());
    // Rows stand in the order of the entries they were made from, so the entry's position also
    // finds its row.
    if (const Ref<UIAchievementListItem> shown = uiActItemList[position]) shown->SetData(*entry);
    // A taken reward turns a claimable entry into a finished step: 2 waiting and 7 done become 1
    // and 8.
    if (refreshType == kRewardTaken) {
        CatergoryNewInfo(currCategory, false);
        ++categoryTabs[currCategory]->currCount;
        categoryTabs[currCategory]->SetProgressBar();
    } else if (refreshType == kStepCompleted) {
        CatergoryNewInfo(currCategory, true);
    }
}

void UIAchievement::RefresgGradelevel() {
    const int grade = Player() ? Player()->achievement_level : 0;
    // The marker stands on the grades that the player does not hold, as when the rows were drawn.
    for (const Ref<UIAchievementGradeItem>& row : gradeItemList) row->ShowMarker();
    RefreshGrade();
    if (categoryTabs.empty()) return;
    // Only the count moves; MaxCount keeps the number of grades set in OnStart.
    categoryTabs[GRADE]->currCount = grade;
    categoryTabs[GRADE]->SetProgressBar();
}

}  // namespace halcyra
