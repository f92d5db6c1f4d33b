/*
 * Shows one mission's record and sends its claim. SetData keeps the record and the row's position,
 * and RequestReward judges the claim by that record and passes the position to the page. Sending a
 * claim does not redraw the row; the cleared mark waits for a later SetData.
 */
#include "ui/screens/progress/ui_christmas_event_list_item.h"

#include "data/records/achievement_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/progress/ui_christmas_event.h"

namespace halcyra {
namespace {

constexpr int kNothingToReceiveText = 6203;
constexpr Color kCompleteColor{1, 0.92156863F, 0.015686275F, 1};

}  // namespace

HALCYRA_COMPONENT(UIChristmas_Event_ListItem);

void UIChristmas_Event_ListItem::Describe(Type<UIChristmas_Event_ListItem>& type) {
    type.Field("nameLabel", &UIChristmas_Event_ListItem::nameLabel);
    type.Field("descLabel", &UIChristmas_Event_ListItem::descLabel);
    type.Field("missionLabel", &UIChristmas_Event_ListItem::missionLabel);
    type.Field("clearObj", &UIChristmas_Event_ListItem::clearObj);
    type.Method("RequestReward", &UIChristmas_Event_ListItem::RequestReward);
}

// A null record is stored too: the row keeps its old look, and a claim then only gives the
// warning.
void UIChristmas_Event_ListItem::SetData(Shared<AchievementData> data, int count) {
    num = count;
    userAchieveData = data;
    if (!data) return;
    const auto& missions = GetTable<XML_Achievement_Table>()->christmasEventList;
    const auto mission = std::ranges::find_if(missions, [&](const auto& row) { return row->index == data->index(); });
    const auto step = mission != missions.end() ? (*mission)->FindStep(data->step) : nullptr;
    // Without a matching mission or step the old texts stay, but the colour and the mark below are
    // still set.
    if (step) {
        nameLabel->SetText(step->name);
        descLabel->SetText(step->desc + "(" + CommonUtil::ConvertValueStringFormat(data->Value) + " / " +
                           CommonUtil::ConvertValueStringFormat(data->MaxValue) + ")");
    }
    // The colour changes on completion and the mark on receipt, so a coloured row without the mark
    // has a reward waiting.
    missionLabel->SetColor(data->isComplete ? kCompleteColor : kWhite);
    clearObj->SetActive(data->isComplete && data->isReward);
}

void UIChristmas_Event_ListItem::RequestReward() {
    if (!userAchieveData || !userAchieveData->isComplete || userAchieveData->isReward) {
        CommonUtil::OpenWarningMsg(kNothingToReceiveText);
        return;
    }
    Network_Send::instance->C2G_Achievement_Reward(*userAchieveData);
    // Plays at once, without waiting for the server's answer.
    if (UIChristmas_Event::instance) UIChristmas_Event::instance->FireEffect(num);
}

}  // namespace halcyra
