/*
 * Switches between three attendance tracks and three event pages, lights the rewards that can be
 * claimed and sends the claims. The entries live in ConnectRewardData and are matched to the cells
 * by position; rewardType names the shown page, and the marks, the claim button and a claim all go
 * by it. Each frame Update copies changed counts, lights the shown track and then sets the claim
 * button. A claim runs from RewardButtonClick through ClaimDay to CheckRewardButtonClick, which
 * updates the entry and sends the request.
 */
#include "ui/screens/progress/ui_connect_reward.h"

#include "ui/screens/progress/ui_christmas_event.h"

#include <cmath>

#include "app/halcyra_manager.h"
#include "data/records/connect_reward_data.h"
#include "engine/platform/user_input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_connect_reward_tooltip.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

using RewardInfo = ConnectRewardData::RewardInfo;

// The entry of a track at a position; null outside the list or without the attendance state.
RewardInfo* EntryAt(UIConnectReward::Page page, size_t position) {
    const Ref<ConnectRewardData> data = ConnectRewardData::instance;
    if (!data) return nullptr;
    // The pointer leads into the live list, so writing through it changes the shared attendance
    // state. It must not be kept beyond a change to the list.
    const auto at = [position](auto& list) -> RewardInfo* {
        return position < list.size() ? &list[position] : nullptr;
    };
    if (page == UIConnectReward::TIME) return at(data->dayRewardInfoList);
    if (page == UIConnectReward::WEEK) return at(data->weekRewardInfoList);
    return at(data->monthRewardInfoList);
}

constexpr double kSecondsPerMinute = 60;

// A missing entry is not claimable, so the result of EntryAt can be passed in unchecked.
bool IsClaimable(const RewardInfo* entry) {
    return entry && entry->IsPending();
}

}  // namespace

HALCYRA_COMPONENT(UIConnectReward);

// The event pages are optional, so RootOf and FocusOf can give null for them; the roots and focus
// marks of the three tracks are not, and ShowAttendancePage relies on that.
void UIConnectReward::Describe(Type<UIConnectReward>& type) {
    type.Base<TouchEffects<>>();
    type.Field("timeRootObj", &UIConnectReward::timeRootObj);
    type.Field("weekRootObj", &UIConnectReward::weekRootObj);
    type.Field("monthRootObj", &UIConnectReward::monthRootObj);
    type.Field("timeFocusObj", &UIConnectReward::timeFocusObj);
    type.Field("weekFocusObj", &UIConnectReward::weekFocusObj);
    type.Field("monthFocusObj", &UIConnectReward::monthFocusObj);
    type.Field("ChangeEventRootObj", &UIConnectReward::ChangeEventRootObj).Optional();
    type.Field("ChangeEventFocusObj", &UIConnectReward::ChangeEventFocusObj).Optional();
    type.Field("ChristmasEVentRoot", &UIConnectReward::ChristmasEVentRoot).Optional();
    type.Field("ChristmasEventFocusObj", &UIConnectReward::ChristmasEventFocusObj).Optional();
    type.Field("LevelupEventRootObj", &UIConnectReward::LevelupEventRootObj).Optional();
    type.Field("LevelupEventFocusObj", &UIConnectReward::LevelupEventFocusObj).Optional();
    type.Field("levelupTab", &UIConnectReward::levelupTab).Optional();
    type.Field("timeCells", &UIConnectReward::timeCells);
    type.Field("connectTimeLabel", &UIConnectReward::connectTimeLabel).Optional();
    type.Field("weekCells", &UIConnectReward::weekCells);
    type.Field("monthCells", &UIConnectReward::monthCells);
    type.Field("onObj", &UIConnectReward::onObj);
    type.Field("offObj", &UIConnectReward::offObj);
    type.Field("toolTipObj", &UIConnectReward::toolTipObj);
    type.Field("attendanceClaimObjs", &UIConnectReward::attendanceClaimObjs).Optional();
    type.Field("tweenScale", &UIConnectReward::tweenScale).Optional();
    type.Method("DayConnectButtonClick", &UIConnectReward::DayConnectButtonClick);
    type.Method("WeekConnectButtonClick", &UIConnectReward::WeekConnectButtonClick);
    type.Method("MonthConnectButtonClick", &UIConnectReward::MonthConnectButtonClick);
    type.Method("ClickChangeEventBtn", &UIConnectReward::ClickChangeEventBtn);
    type.Method("ClickLevelupEventBtn", &UIConnectReward::ClickLevelupEventBtn);
    type.Method("ClickChristmasEventBtn", &UIConnectReward::ClickChristmasEventBtn);
    type.Method("RewardButtonClick", &UIConnectReward::RewardButtonClick);
    type.Method("OneDayShowButtonClick", &UIConnectReward::OneDayShowButtonClick);
    type.Method("ConnectRewardExit", &UIConnectReward::ConnectRewardExit);
}

void UIConnectReward::OnCreate() {
    instance = this;
}

void UIConnectReward::OnStart() {
    SetEnabled(true);
    // The counts have to be copied before the month track is lit below, because its cell is found
    // by monthRewardCount.
    CopyCounts();
    rewardType = MONTH;
    toolTip = toolTipObj->Get<UIConnectReward_Tooltip>();
    // One of the two marks is on and the other off from here on; OneDayShowButtonClick acts only
    // in that state.
    const bool isHidden = ConnectRewardData::instance && ConnectRewardData::instance->GetOneDayShow();
    onObj->SetActive(isHidden);
    offObj->SetActive(!isHidden);
    ActiveRewardEffect(MONTH, monthRewardCount, true);
    for (const Page page : {EXCHANGE, LEVELUP, CHRISTMAS}) {
        if (const Ref<Node> root = RootOf(page)) root->SetActive(false);
        if (const Ref<Node> focus = FocusOf(page)) focus->SetActive(false);
    }
    if (levelupTab) levelupTab->SetActive(HalcyraManager::instance && HalcyraManager::instance->isEventServer);
}

void UIConnectReward::Update() {
    // A developer's aid: the digit 1 plays the opening again.
    if (UserInput::instance->WasPressed(Key{'1'})) StartOpenScale();
    const Ref<ConnectRewardData> data = ConnectRewardData::instance;
    // The copies are compared with the shared counts, so a change made elsewhere is picked up in
    // the next frame.
    if (data && (data->dayRewardCount != dayRewardCount || data->weekRewardCount != weekRewardCount ||
                 data->monthRewardCount != monthRewardCount)) {
        CopyCounts();
    }
    // Comes after the copy, since a calendar's cell is chosen by its count; the other way round, a
    // new day would be lit a frame late.
    MarkShownPage();
    ShowConnectTime();
    GreyClaimWhenNothingWaits();
}

// A press on the claim button takes what the shown page holds; with nothing to take the button is grey, as it does
// nothing then.
void UIConnectReward::GreyClaimWhenNothingWaits() {
    // On an event page the button is left as it is, because switching to that page has already
    // hidden it.
    if (rewardType != TIME && rewardType != WEEK && rewardType != MONTH) return;
    const bool waits = HasClaim(static_cast<Page>(rewardType));
    for (const Ref<Node>& node : attendanceClaimObjs) {
        if (const Ref<Button> button = node->Get<Button>()) button->SetUsable(waits);
    }
}

// Whether a press of the claim button would claim on that page, walking its entries as the press does.
bool UIConnectReward::HasClaim(Page page) {
    // This must stay in step with the loops of RewardButtonClick; if one changes alone, the button
    // is grey while a press would claim, or the reverse.
    for (size_t i = 0; i < CellsOf(page).size(); ++i) {
        const RewardInfo* entry = EntryAt(page, i);
        // Connection rewards are taken in order: clicked entries are passed over and the first
        // other one decides. With clicked, clicked, unearned, earned the answer is false, because
        // the third holds back the fourth. On a calendar any claimable entry will do.
        if (page == TIME) {
            if (!entry) return false;
            if (entry->isClickDone) continue;
            return entry->isRewardDone;
        }
        if (IsClaimable(entry)) return true;
    }
    return false;
}

void UIConnectReward::ShowConnectTime() {
    const Ref<ConnectRewardData> data = ConnectRewardData::instance;
    if (!connectTimeLabel || !data) return;
    // Minutes are cut, not rounded: 119 seconds count as 1. Under a minute the fixed text for 0 is
    // shown and ConnectionTimeText is not called.
    const int minutes = static_cast<int>(data->SecondsConnected() / kSecondsPerMinute);
    connectTimeLabel->SetText("오늘 접속 시간" + (minutes > 0 ? ConnectionTimeText(minutes) : std::string(" 0분")));
}

// Without the attendance state the last counts stay in place.
void UIConnectReward::CopyCounts() {
    const Ref<ConnectRewardData> data = ConnectRewardData::instance;
    if (!data) return;
    dayRewardCount = data->dayRewardCount;
    weekRewardCount = data->weekRewardCount;
    monthRewardCount = data->monthRewardCount;
}

// Like CellsOf and EntryAt, this treats any page other than TIME and WEEK as the month track.
// Event pages therefore have to be ruled out before the call, as MarkShownPage and
// RewardButtonClick do.
int UIConnectReward::CountOf(Page page) {
    return page == TIME ? dayRewardCount : page == WEEK ? weekRewardCount : monthRewardCount;
}

std::vector<Ref<UIConnectRewardCell>>& UIConnectReward::CellsOf(Page page) {
    return page == TIME ? timeCells : page == WEEK ? weekCells : monthCells;
}

// The Christmas page is held as a component, so its node is handed out here to let it be shown and
// hidden like the others.
Ref<Node> UIConnectReward::RootOf(Page page) const {
    switch (page) {
        case TIME: return timeRootObj;
        case WEEK: return weekRootObj;
        case MONTH: return monthRootObj;
        case EXCHANGE: return ChangeEventRootObj;
        case LEVELUP: return LevelupEventRootObj;
        case CHRISTMAS: return ChristmasEVentRoot ? Ref<Node>(&ChristmasEVentRoot->GetNode()) : nullptr;
        default: return nullptr;
    }
}

Ref<Node> UIConnectReward::FocusOf(Page page) const {
    switch (page) {
        case TIME: return timeFocusObj;
        case WEEK: return weekFocusObj;
        case MONTH: return monthFocusObj;
        case EXCHANGE: return ChangeEventFocusObj;
        case LEVELUP: return LevelupEventFocusObj;
        case CHRISTMAS: return ChristmasEventFocusObj;
        default: return nullptr;
    }
}

// Only hides; showing `page` and setting rewardType is left to the caller. A page whose root is
// already off is skipped along with its focus mark.
void UIConnectReward::HidePagesBut(Page page) {
    for (const Page other : {TIME, WEEK, MONTH, EXCHANGE, LEVELUP, CHRISTMAS}) {
        const Ref<Node> root = RootOf(other);
        if (other == page || !root || !root->ActiveSelf()) continue;
        root->SetActive(false);
        if (const Ref<Node> focus = FocusOf(other)) focus->SetActive(false);
    }
}

void UIConnectReward::ShowEventPage(Page page) {
    HidePagesBut(page);
    const Ref<Node> root = RootOf(page);
    if (!root) return;
    root->SetActive(true);
    if (const Ref<Node> focus = FocusOf(page)) focus->SetActive(true);
    if (toolTipObj->ActiveSelf()) toolTipObj->SetActive(false);
    // From here on Update lights no track and leaves the claim button alone, because both go by
    // rewardType.
    rewardType = page;
    ShowAttendanceClaim(false);
}

void UIConnectReward::ShowAttendanceClaim(bool shown) {
    for (const Ref<Node>& node : attendanceClaimObjs) node->SetActive(shown);
}

void UIConnectReward::ClickChristmasEventBtn() {
    HidePagesBut(CHRISTMAS);
    if (const Ref<Node> root = RootOf(CHRISTMAS)) root->SetActive(true);
    if (ChristmasEventFocusObj) ChristmasEventFocusObj->SetActive(true);
    // Showing the page does not light its glows, and hiding it has put them out, so the list is
    // drawn anew at each press of the tab.
    if (ChristmasEVentRoot) ChristmasEVentRoot->SetList(true);
    if (toolTipObj->ActiveSelf()) toolTipObj->SetActive(false);
    rewardType = CHRISTMAS;
    ShowAttendanceClaim(false);
}

void UIConnectReward::StartOpenScale() {
    if (tweenScale) tweenScale->Restart();
}

// Lights a track whether or not its page is shown, using the counts last copied and not the shared
// ones.
void UIConnectReward::checkEffect(ATTENDANCE_TYPE type) {
    if (type == ATTENDANCE_TYPE_MONTH) ActiveRewardEffect(MONTH, monthRewardCount, true);
    if (type == ATTENDANCE_TYPE_WEEK) ActiveRewardEffect(WEEK, weekRewardCount, true);
    if (type == ATTENDANCE_TYPE_KEEP_CONNECT) ActiveRewardEffect(TIME, dayRewardCount, true);
}

// Runs each frame, so a reward that becomes claimable while its page is open lights up without the
// page being reopened.
void UIConnectReward::MarkShownPage() {
    if (rewardType == TIME || rewardType == WEEK || rewardType == MONTH) {
        const auto page = static_cast<Page>(rewardType);
        ActiveRewardEffect(page, CountOf(page), true);
    }
}

// The connection track lights every earned reward while its page is shown; a calendar lights only the day that the
// server made claimable. Each track is read only through its own cells, so a week or month answer that arrives while
// the connection page is shown never reads past the connection track's six entries.
void UIConnectReward::ActiveRewardEffect(Page page, int indexNum, bool active) {
    const auto& cells = CellsOf(page);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Ref<Node> effect = cells[i]->effectObj;
        // Here `indexNum` plays no part: each claimable entry lights its own cell. While another
        // page is shown, the connection track falls through to the test by name below.
        if (rewardType == TIME && page == TIME) {
            if (!ConnectRewardData::instance) return;
            if (IsClaimable(EntryAt(TIME, i))) {
                isRewardExist = active;
                effect->SetActive(active);
                // Putting out ends at the first match, so a claim darkens one cell and leaves the
                // later earned ones lit.
                if (!active) return;
            }
        }
        // Cells are named from 1 while `indexNum` counts from 0: 4 picks the cell named "5", and
        // only if the entry at that cell's position is claimable.
        if (IsClaimable(EntryAt(page, i)) && cells[i]->GetNode().Name() == std::to_string(indexNum + 1)) {
            isRewardExist = active;
            effect->SetActive(active);
            if (!active) return;
        }
    }
}

void UIConnectReward::ShowAttendancePage(Page page) {
    // A press on the tab of the page already shown does nothing and makes no sound.
    if (const Ref<Node> root = RootOf(page); root && root->ActiveSelf()) return;
    HidePagesBut(page);
    if (toolTipObj->ActiveSelf()) toolTipObj->SetActive(false);
    // The flag and rewardType have to be set before the marking. ActiveRewardEffect raises the
    // flag when it finds a claimable entry but never lowers it when it finds none, and it lights
    // the whole connection track only if rewardType is already TIME.
    isRewardExist = false;
    rewardType = page;
    ActiveRewardEffect(page, CountOf(page), true);
    PlayUISound("UI_Button_Click_01");
    RootOf(page)->SetActive(true);
    FocusOf(page)->SetActive(true);
    ShowAttendanceClaim(true);
}

// On the connection track one press takes all rewards that are due, in order, up to the first
// unearned one: with clicked, earned, earned, unearned it sends two claims. On a calendar a press
// takes the first claimable day and stops.
void UIConnectReward::RewardButtonClick() {
    if (rewardType == TIME) {
        for (size_t i = 0; i < timeCells.size(); ++i) {
            const RewardInfo* entry = EntryAt(TIME, i);
            if (!entry) break;
            if (entry->isClickDone) continue;
            if (!entry->isRewardDone) break;
            ClaimDay(TIME, static_cast<int>(i));
        }
        return;
    }
    if (rewardType != WEEK && rewardType != MONTH) return;
    const auto page = static_cast<Page>(rewardType);
    for (size_t i = 0; i < CellsOf(page).size(); ++i) {
        if (!IsClaimable(EntryAt(page, i))) continue;
        ClaimDay(page, static_cast<int>(i));
        return;
    }
}

// The effect goes out first, because ActiveRewardEffect passes over entries that are not claimable
// and CheckRewardButtonClick is about to change this one. `position` counts from 0, so for a
// calendar it finds the cell named one higher.
void UIConnectReward::ClaimDay(Page page, int position) {
    ActiveRewardEffect(page, position, false);
    CheckRewardButtonClick(position, page);
    const auto& cells = CellsOf(page);
    if (InRange(cells, position) && !cells[position]->completeObj->ActiveSelf())
        cells[position]->completeObj->SetActive(true);
}

// The claim counts at once; the server's next attendance answer sets the tracks right if it refuses.
void UIConnectReward::CheckRewardButtonClick(int rewardNum, Page page) {
    PlayUISound("UI_ItemUes_02");
    RewardInfo* entry = EntryAt(page, static_cast<size_t>(rewardNum));
    // An entry that is not earned sends nothing and stays unchanged, although the sound has
    // already played.
    if (!entry || !entry->isRewardDone) return;
    entry->isClickDone = true;
    if (HalcyraManager::instance) entry->rewardDoneTime = HalcyraManager::instance->GetServerDateTime();
    Network_Send& send = *Network_Send::instance;
    // The calendars send the position from 0 and a fixed 1. The connection track sends the
    // connected seconds, without their fraction, and the reward's number from 1: the third reward
    // after 1805.7 seconds goes out as 1805 and 3.
    if (page == MONTH) send.C2G_ATTENDANCE(ATTENDANCE_TYPE_MONTH, rewardNum, 1);
    if (page == WEEK) send.C2G_ATTENDANCE(ATTENDANCE_TYPE_WEEK, rewardNum, 1);
    if (page == TIME) {
        const double seconds = ConnectRewardData::instance ? ConnectRewardData::instance->clientTimeCount : 0;
        send.C2G_ATTENDANCE(ATTENDANCE_TYPE_KEEP_CONNECT, static_cast<int>(std::trunc(seconds)), rewardNum + 1);
    }
    // Any claim that was sent takes the mark off the main screen, even if other rewards still
    // wait.
    if (UIGame::instance && UIGame::instance->newConnectRewardObj &&
        UIGame::instance->newConnectRewardObj->ActiveSelf())
        UIGame::instance->newConnectRewardObj->SetActive(false);
}

void UIConnectReward::ToolTipButtonClick(const std::string& count, Row<TXGameTable::XML_Item> item) {
    // While a reward waits, pressing a cell claims as the button does, whichever cell it is; the
    // tooltip comes up only when the flag is down.
    if (isRewardExist) {
        RewardButtonClick();
        return;
    }
    // An open tooltip keeps its item; it has to be closed before another can be shown.
    if (toolTipObj->ActiveSelf()) return;
    toolTipObj->SetActive(true);
    if (toolTip) toolTip->SetTooltipItemData(count, item);
}

void UIConnectReward::OneDayShowButtonClick() {
    if (!onObj || !offObj || !ConnectRewardData::instance) return;
    PlayUISound("UI_Menu_02");
    // The setting flips only when exactly one of the marks is on; with both or neither on, nothing
    // changes.
    if (onObj->ActiveSelf() && !offObj->ActiveSelf()) {
        onObj->SetActive(false);
        offObj->SetActive(true);
        ConnectRewardData::instance->SetOneDayShow(false);
    } else if (!onObj->ActiveSelf() && offObj->ActiveSelf()) {
        onObj->SetActive(true);
        offObj->SetActive(false);
        ConnectRewardData::instance->SetOneDayShow(true);
    }
}

void UIConnectReward::ConnectRewardExit() {
    PlayUISound("UI_Menu_02");
    if (!onObj || !offObj) return;
    // Unlike the toggle, leaving this way only ever switches the setting on; if it is on already,
    // nothing is written.
    if (!onObj->ActiveSelf() && ConnectRewardData::instance) {
        onObj->SetActive(true);
        offObj->SetActive(false);
        ConnectRewardData::instance->SetOneDayShow(true);
    }
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
