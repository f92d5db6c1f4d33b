/*
 * Keeps the achievement entries grouped by maintype and shows the group of the window's current
 * tab, with its rewarded entries counted against a target from the game constants. DataLoading
 * builds the groups, LoadList draws one of them, and RefreshData later updates a single entry in
 * place. A row's position in the list must therefore equal its entry's position in the group. The
 * tabs hold the counts of news and are reached through UIQuestTop::instance, so without that
 * window the counts are left alone.
 */
#include "ui/screens/progress/ui_quest_sub_menu.h"

#include <algorithm>

#include "base/format.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "net/protocol/feature_codes.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_achieve_tab.h"
#include "ui/screens/progress/ui_quest_top.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_Table;

constexpr int kRewardRequestedText = 15;
constexpr int kNothingToClaimText = 6202;
constexpr int kBonusRefusedText = 6203;
constexpr int kStepCompleted = 1;

// The all-clear bonus of each period, from the columns of its constant row.
struct Period {
    uint8_t type;
    // Column numbers in the gct_general_2 row: daily has its target in 7, its item in 1 and that
    // item's count in 2.
    int targetColumn;
    int itemColumn;
    int countColumn;
    const char* text;
    // The player's field for this period; any value but 0 means the bonus has been taken.
    uint8_t PlayerData::* claimed;
};

constexpr Period kPeriods[] = {
    {AMT_DAILY, 7, 1, 2, "일일 업적 모두 완료 시 추가 보상 획득 가능",
     &PlayerData::achievement_reward_daily_all_receive},
    {AMT_WEEKLY, 8, 3, 4, "주간 업적 모두 완료 시 추가 보상 획득 가능",
     &PlayerData::achievement_reward_weekly_all_receive},
    {AMT_MONTHLY, 9, 5, 6, "월간 업적 모두 완료 시 추가 보상 획득 가능",
     &PlayerData::achievement_reward_monthly_all_receive},
};

// Null for a type without an all-clear bonus, such as hunting, so callers have to test the result.
const Period* PeriodOf(uint8_t type) {
    const auto found = std::ranges::find(kPeriods, type, &Period::type);
    return found != std::end(kPeriods) ? found : nullptr;
}

Ref<UIAchieveTab> TypeTab(uint8_t type) {
    if (!UIQuestTop::instance) return nullptr;
    const auto& tabs = UIQuestTop::instance->typeTab;
    // A type is its tab's position plus one, the reverse of the step in LoadList: type 5 is
    // typeTab[4], the hunting tab. Type 0 gives -1 and ends as null.
    const int number = type - 1;
    return InRange(tabs, number) ? Ref<UIAchieveTab>(tabs[number]->GetNode().Get<UIAchieveTab>()) : nullptr;
}

void ShowQuestNews(bool hasNews) {
    if (UIGame::instance) UIGame::instance->UIMenuNewInfo(UI_TYPE::QUEST, hasNews, false);
}

}  // namespace

HALCYRA_COMPONENT(UIQuestSubMenu);

void UIQuestSubMenu::Describe(Type<UIQuestSubMenu>& type) {
    type.Field("ListGrid", &UIQuestSubMenu::ListGrid);
    type.Field("listScroll", &UIQuestSubMenu::listScroll);
    type.Field("progressLabel", &UIQuestSubMenu::progressLabel);
    type.Field("progressBar", &UIQuestSubMenu::progressBar);
    type.Field("clearItemIcon", &UIQuestSubMenu::clearItemIcon);
    type.Field("clearLabel", &UIQuestSubMenu::clearLabel);
    type.Method("OnClickAllRequest", &UIQuestSubMenu::OnClickAllRequest);
    type.Method("OnClickClearRequest", &UIQuestSubMenu::OnClickClearRequest);
}

void UIQuestSubMenu::OnCreate() {
    instance = this;
}

void UIQuestSubMenu::DataLoading() {
    uiAchievementDataList.clear();
    for (const XML_Achievement& row : GetTable<XML_Achievement_Table>()->achievement) {
        if (row.maintype == AMT_MAIN || row.hunt == XML_Achievement::kHuntingQuest) continue;
        UIAchievementData data;
        data.SetIndex(row.index);
        // A reward already waiting adds one to its tab's count, which the later answer for taking
        // it subtracts again.
        if (data.isComplete && !data.isReward) NewinfoCountSet(row.maintype, true);
        uiAchievementDataList[row.maintype].push_back(data);
    }
}

// A type without a group yields a shared empty list, so a lookup never adds a group to the map.
// Otherwise the reference points into the map and lasts until DataLoading clears it.
const std::vector<UIAchievementData>& UIQuestSubMenu::Shown() const {
    static const std::vector<UIAchievementData> kNone;
    const auto found = uiAchievementDataList.find(currType);
    return found != uiAchievementDataList.end() ? found->second : kNone;
}

void UIQuestSubMenu::LoadList() {
    currType = UIQuestTop::instance ? static_cast<uint8_t>(UIQuestTop::instance->currTypeTab + 1) : AMT_DAILY;
    // A period without missions shows an empty list rather than the rows of the tab before.
    const auto& entries = Shown();
    uiItemList.Show(entries, &UIAchievementListItem::SetData);
    currListSize = static_cast<int>(entries.size());
    // Reset first, so that a type without a bonus row shows a target of 0 and an empty bar instead
    // of the last tab's target.
    ClearMaxCount = 0;
    const auto constants = GetTable<XML_GameData_Table>()->FindConstant("gct_general_2");
    if (const Period* period = PeriodOf(currType); period && constants) {
        ClearMaxCount = constants->Value(period->targetColumn);
        auto bonus = MakeShared<ItemData>(constants->Value(period->itemColumn));
        bonus->itemCount = constants->Value(period->countColumn);
        clearItemIcon->SetIcon(bonus);
        clearLabel->SetText(period->text);
    }
    CountClears();
    DrawProgress();
    ListGrid->RepositionAndRewind();
}

void UIQuestSubMenu::CountClears() {
    const auto& entries = Shown();
    currClearCount = static_cast<int>(std::ranges::count_if(entries, &UIAchievementData::isReward));
}

void UIQuestSubMenu::DrawProgress() {
    progressLabel->SetText(Format("진행도 {0} / {1}", currClearCount, ClearMaxCount));
    // The test avoids a division by zero; 3 rewarded of 12 fills a quarter.
    progressBar->SetFillAmount(ClearMaxCount > 0 ? static_cast<float>(currClearCount) / ClearMaxCount : 0);
}

void UIQuestSubMenu::OnClickAllRequest() {
    bool requested = false;
    // Goes through the rows on show, so a click claims for the current period alone, and one
    // message at the end answers for all of them.
    for (const Ref<UIAchievementListItem>& row : uiItemList.Rows()) {
        if (!row->uiachieveData.isComplete || row->uiachieveData.isReward) continue;
        row->OnClickItem(true);
        requested = true;
    }
    CommonUtil::OpenWarningMsg(requested ? kRewardRequestedText : kNothingToClaimText);
}

void UIQuestSubMenu::OnClickClearRequest() {
    const Period* period = PeriodOf(currType);
    const Shared<PlayerData> player = LocalPlayer();
    // An empty period needs its own test: a count of 0 is not below a target of 0 and would pass
    // the first one.
    if (currClearCount < ClearMaxCount || Shown().empty() || !period || !player) {
        CommonUtil::OpenWarningMsg(kBonusRefusedText);
        return;
    }
    if ((*player).*(period->claimed) != 0) {
        CommonUtil::OpenWarningMsg(kBonusRefusedText);
        return;
    }
    const auto& table = *GetTable<XML_Achievement_Table>();
    Network_Send& send = *Network_Send::instance;
    // The request carries the maximum of the achievement table, whereas ClearMaxCount, from the
    // constants, decides whether the click is accepted.
    if (currType == AMT_DAILY) send.C2G_Achievement_Daily_All_Complete(currClearCount, table.DailyMaxCount);
    if (currType == AMT_WEEKLY) send.C2G_Achievement_Weekly_All_Complete(currClearCount, table.WeeklyMaxCount);
    if (currType == AMT_MONTHLY) send.C2G_Achievement_Monthly_All_Complete(currClearCount, table.MonthlyMaxCount);
}

void UIQuestSubMenu::RefreshData(int index, int refreshType) {
    const Row<XML_Achievement> row = GetTable<XML_Achievement_Table>()->Find(index);
    if (!row || row->hunt == XML_Achievement::kHuntingQuest) return;
    const auto list = uiAchievementDataList.find(row->maintype);
    // A type without a group skips the entry but still goes on to the marks below; an index
    // missing from its group ends the call before them.
    if (list != uiAchievementDataList.end()) {
        const auto entry = std::ranges::find(list->second, index, &UIAchievementData::index);
        if (entry == list->second.end()) return;
        entry->SetIndex(index);
        if (row->maintype == currType) {
            // The entry keeps its place in the group, so its position also finds its row.
            const auto position = static_cast<size_t>(entry - list->second.begin());
            if (const Ref<UIAchievementListItem> shown = uiItemList[position]) shown->SetData(*entry);
            CountClears();
            DrawProgress();
        }
    }
    // 1 adds one to the tab's count, any other value except 0 takes one off.
    if (refreshType != 0) NewinfoCountSet(row->maintype, refreshType == kStepCompleted);
    NewinfoAllCheck();
}

void UIQuestSubMenu::NewinfoCountSet(uint8_t type, bool check) {
    if (const Ref<UIAchieveTab> tab = TypeTab(type)) tab->SetNewInfoCount(tab->NewInfoCount() + (check ? 1 : -1));
    if (!UIQuestTop::instance) return;
    // Looks at the marks on every tab, story and hunting included. This step can put the menu's
    // mark out but never lights it; lighting is left to NewinfoAllCheck.
    const bool anyShown = std::ranges::any_of(UIQuestTop::instance->typeTab, [](const Ref<UITabBase>& tab) {
        const Ref<Node> mark = CommonUtil::FindChild(&tab->GetNode(), "new");
        return mark && mark->ActiveSelf();
    });
    if (!anyShown) ShowQuestNews(false);
}

void UIQuestSubMenu::NewinfoAllCheck() {
    bool hasNews = false;
    for (const Period& period : kPeriods) {
        if (const Ref<UIAchieveTab> tab = TypeTab(period.type)) hasNews = hasNews || tab->NewInfoCount() > 0;
    }
    // Hunting has no entry in kPeriods, so its tab, the one after monthly, is asked separately.
    if (const Ref<UIAchieveTab> hunt = TypeTab(AMT_MONTHLY + 1)) hasNews = hasNews || hunt->NewInfoCount() > 0;
    ShowQuestNews(hasNews);
}

}  // namespace halcyra
