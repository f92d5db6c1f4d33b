// The reward centre: the attendance tracks of the time connected today, the week and the month, each a page of day
// cells to claim, and the box that keeps it from opening by itself for the rest of the day.
#pragma once

#include <string>
#include <vector>

#include "base/checked.h"
#include "data/tables/item_table.h"
#include "net/protocol/feature_codes.h"
#include "ui/screens/progress/ui_connect_reward_cell.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class ScaleTween;
class SoundSource;
class UIChristmas_Event;
class UIConnectReward_Tooltip;

class UIConnectReward : public TouchEffects<> {
public:
    static inline Ref<UIConnectReward> instance;
    static void Describe(Type<UIConnectReward>& type);

    // The pages, in the screen's own numbering, which is not the wire's.
    enum Page : int { TIME, WEEK, MONTH, EXCHANGE, LEVELUP, CHRISTMAS };

    // Plays the opening from its start.
    void StartOpenScale();
    // An attendance answer changed that track: its claimable day lights up, whichever page is shown.
    void checkEffect(ATTENDANCE_TYPE type);

    void DayConnectButtonClick() { ShowAttendancePage(TIME); }
    void WeekConnectButtonClick() { ShowAttendancePage(WEEK); }
    void MonthConnectButtonClick() { ShowAttendancePage(MONTH); }
    void ClickChangeEventBtn() { ShowEventPage(EXCHANGE); }
    void ClickLevelupEventBtn() { ShowEventPage(LEVELUP); }
    void ClickChristmasEventBtn();
    // Claims on the shown page: every earned connection reward, or the first claimable day.
    void RewardButtonClick();
    void ToolTipButtonClick(const std::string& count, Row<TXGameTable::XML_Item> item);
    void OneDayShowButtonClick();
    void ConnectRewardExit();

    Ref<Node> timeRootObj;
    Ref<Node> weekRootObj;
    Ref<Node> monthRootObj;
    Ref<Node> timeFocusObj;
    Ref<Node> weekFocusObj;
    Ref<Node> monthFocusObj;
    Ref<Node> ChangeEventRootObj;
    Ref<Node> ChangeEventFocusObj;
    Ref<UIChristmas_Event> ChristmasEVentRoot;
    Ref<Node> ChristmasEventFocusObj;
    // Only event servers show the level-up event's tab.
    Ref<Node> LevelupEventRootObj;
    Ref<Node> LevelupEventFocusObj;
    Ref<Node> levelupTab;
    std::vector<Ref<UIConnectRewardCell>> timeCells;
    // The time connected today, above the connection cells, so that the player sees how near the next one is.
    Ref<Label> connectTimeLabel;
    std::vector<Ref<UIConnectRewardCell>> weekCells;
    std::vector<Ref<UIConnectRewardCell>> monthCells;
    Ref<Node> onObj;
    Ref<Node> offObj;
    Ref<Node> toolTipObj;
    // The claim button and its hint under the pages; the event pages claim on their own rows.
    std::vector<Ref<Node>> attendanceClaimObjs;
    Ref<UIConnectReward_Tooltip> toolTip;
    Ref<ScaleTween> tweenScale;
    int rewardType = MONTH;
    bool isRewardExist = false;

    static inline int dayRewardCount = 0;
    static inline int weekRewardCount = 0;
    static inline int monthRewardCount = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void CopyCounts();
    void ShowAttendancePage(Page page);
    void ShowEventPage(Page page);
    void HidePagesBut(Page page);
    // Lights, or with `active` clear puts out, the effect of each claimable day of the page's track.
    void ActiveRewardEffect(Page page, int indexNum, bool active);
    void MarkShownPage();
    void ShowConnectTime();
    void ClaimDay(Page page, int position);
    void CheckRewardButtonClick(int rewardNum, Page page);

    std::vector<Ref<UIConnectRewardCell>>& CellsOf(Page page);
    Ref<Node> RootOf(Page page) const;
    Ref<Node> FocusOf(Page page) const;
    void ShowAttendanceClaim(bool shown);
    void GreyClaimWhenNothingWaits();
    bool HasClaim(Page page);
    static int CountOf(Page page);
};

}  // namespace halcyra
