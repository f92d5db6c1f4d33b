/*
 * Lists the level-up rewards as pooled rows, built once and sorted by needed level, with received
 * rows moved to the end on each showing. AllRequest claims on all rows together, and the delay
 * that Update counts down holds back the next request.
 */
#include "ui/screens/progress/ui_levelup_event.h"

#include <algorithm>

#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

constexpr int kNothingToClaimText = 6202;

void MoveToEnd(UILevelup_Event_ListItem& row) {
    Node& node = row.GetNode();
    if (const Ref<Node> parent = node.Parent()) node.SetSiblingIndex(parent->ChildCount() - 1);
}

int NeedLevel(const Ref<UILevelup_Event_ListItem>& row) {
    // A row without data counts as level 0 and sorts first.
    return row->data ? row->data->need_level : 0;
}

}  // namespace

HALCYRA_COMPONENT(UILevelupEvent);

void UILevelupEvent::Describe(Type<UILevelupEvent>& type) {
    type.Field("listRoot", &UILevelupEvent::listRoot);
    type.Method("AllRequest", &UILevelupEvent::AllRequest);
}

void UILevelupEvent::OnCreate() {
    eventList.clear();
    for (const auto& event : GetTable<TXGameTable::XML_GameData_Table>()->eventDataList) {
        const auto row = UIObjectPool::instance->Open<UILevelup_Event_ListItem>(UI_TYPE::UILEVELUP_EVENT_LISTITEM,
                                                                                &listRoot->GetNode());
        if (!row) continue;
        row->GetNode().SetLocalTransform(kZero, kNoRotation, kOne);
        row->SetEventIndex(event->index);
        row->levelLabel->SetText("LV " + std::to_string(event->need_level));
        eventList.push_back(row);
    }
    std::ranges::stable_sort(eventList, {}, &NeedLevel);
    // Sending each row to the end in turn leaves the siblings in the sorted order.
    for (const Ref<UILevelup_Event_ListItem>& row : eventList) MoveToEnd(*row);
}

// Rows still to be received first, by level; received ones after them.
void UILevelupEvent::OnShow() {
    for (const Ref<UILevelup_Event_ListItem>& row : eventList) {
        row->Refresh();
        // The walk follows level order, so received rows stay sorted among themselves: levels 10,
        // 20 and 30 with 10 received show as 20, 30, 10.
        if (row->completeObj->ActiveSelf()) MoveToEnd(*row);
    }
    listRoot->RepositionAndRewind();
}

void UILevelupEvent::Update() {
    if (delay > 0) delay -= Time::Delta();
}

void UILevelupEvent::AllRequest() {
    if (delay > 0) return;
    bool sent = false;
    // The call stands left of the || so that every row is asked; the other way round, the first
    // success would skip the rest.
    for (const Ref<UILevelup_Event_ListItem>& row : eventList) sent = row->AllRequestItem() || sent;
    if (sent) {
        // Only a sent request starts the wait.
        delay = kGuardSeconds;
    } else {
        CommonUtil::OpenWarningMsg(kNothingToClaimText);
    }
}

}  // namespace halcyra
