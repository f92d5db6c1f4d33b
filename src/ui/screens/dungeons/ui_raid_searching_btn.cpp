/*
 * Runs the HUD's waiting mark while a raid match is sought. StartSearching shows the button,
 * writes the party count and starts the routine that lights the marks; OnHide stops that routine.
 * Close and CloseNonSend differ only in isNonSend, which they set before the hide because OnHide
 * reads it to decide whether a leave message goes out.
 */
#include "ui/screens/dungeons/ui_raid_searching_btn.h"

#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"

namespace halcyra {
namespace {

constexpr float kMarkSeconds = 0.3f;

}  // namespace

HALCYRA_COMPONENT(UIRaidSearchingBtn);

void UIRaidSearchingBtn::Describe(Type<UIRaidSearchingBtn>& type) {
    type.Field("waitLabels", &UIRaidSearchingBtn::waitLabels);
    type.Field("tweenScale", &UIRaidSearchingBtn::tweenScale);
    type.Field("countLabel", &UIRaidSearchingBtn::countLabel);
    type.Method("ClickCancel", &UIRaidSearchingBtn::ClickCancel);
}

void UIRaidSearchingBtn::OnCreate() {
    instance = this;
    // Unless Close makes it, the first hide after creation therefore sends no leave.
    isNonSend = true;
}

void UIRaidSearchingBtn::StartSearching(int raidIndex) {
    SetActive(true);
    raid_index = raidIndex;
    tweenScale->SetEnabled(true);
    tweenScale->Restart();
    isSearch = false;
    const auto table = GetTable<XML_GameData_Table>();
    if (const auto raid = FindRow(table->RaidDungeons(), &XML_GameData_raid_dungeonData::index, raidIndex)) {
        maxCount = raid->max_party_member;
    }
    // Comes after the party size is read, as the text shows both: a raid for 4 starts at "1 / 4".
    SetCurrMemberCount(1);
    currRoutine = RestartRoutine("SearchRoutine", SearchRoutine());
}

void UIRaidSearchingBtn::SetCurrMemberCount(int count) {
    currMemberCount_ = count;
    countLabel->SetText(Format("{0} / {1}", count, maxCount));
}

void UIRaidSearchingBtn::Close() {
    isNonSend = false;
    SetActive(false);
}

void UIRaidSearchingBtn::CloseNonSend() {
    isNonSend = true;
    SetActive(false);
}

void UIRaidSearchingBtn::ClickCancel() {
    if (UIGame::instance) UIGame::instance->OnRaid_Cancel();
}

void UIRaidSearchingBtn::OnShow() {
    isSearching = true;
}

// A hide of the HUD around it is no leave: the button itself must have been hidden.
void UIRaidSearchingBtn::OnHide() {
    if (ActiveSelf()) return;
    isSearching = false;
    StopRoutine("SearchRoutine");
    currRoutine = {};
    if (!isNonSend) Network_Send::instance->C2G_RAID_MATCHING_LEAVE(raid_index);
    // Lowered again, so that one silent hide does not silence the next.
    isNonSend = false;
}

// With three marks, they light at 0, 0.3 and 0.6 seconds; at 0.9 all go out and the first lights
// again at once. An empty list must end here, since the loop starts by reading waitLabels[0].
Routine UIRaidSearchingBtn::SearchRoutine() {
    if (isSearch || waitLabels.empty()) co_return;
    for (const Ref<Label>& mark : waitLabels) mark->SetActive(false);
    size_t shown = 0;
    while (true) {
        waitLabels[shown]->SetActive(true);
        co_await Seconds(kMarkSeconds);
        if (++shown < waitLabels.size()) continue;
        for (const Ref<Label>& mark : waitLabels) mark->SetActive(false);
        if (isSearch) co_return;
        shown = 0;
    }
}

}  // namespace halcyra
