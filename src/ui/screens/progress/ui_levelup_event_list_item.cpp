/*
 * Draws one event mission's row and moves the mission on by one request per press. SetEventIndex
 * binds the row: it looks up the event data, rebuilds the reward icons and sets the received mark
 * and the claim button. SendNext reads the mission's state from ObjectManager's SystemGuideList at
 * the moment of the press, so its choice rests on that list and not on what was last drawn.
 * Nothing here writes to the list; a redraw comes through Refresh, which binds the same index
 * again.
 */
#include "ui/screens/progress/ui_levelup_event_list_item.h"

#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/progress/reward_pairs.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_System_Guide_Data;
using TXGameTable::XML_GameData_Table;

constexpr int kAccepted = 0;
constexpr int kCompleted = 1;
constexpr int kRewarded = 2;
constexpr int kLevelTooLowText = 5203;

// Null means that the list has no entry for the mission, which SendNext takes as not yet accepted.
// That differs from an entry holding 0, which is kAccepted.
const int* StateOf(int index) {
    return ObjectManager::instance->SystemGuideList.Find(index);
}

}  // namespace

HALCYRA_COMPONENT(UILevelup_Event_ListItem);

void UILevelup_Event_ListItem::Describe(Type<UILevelup_Event_ListItem>& type) {
    type.Field("levelLabel", &UILevelup_Event_ListItem::levelLabel);
    type.Field("itemRoot", &UILevelup_Event_ListItem::itemRoot);
    type.Field("completeObj", &UILevelup_Event_ListItem::completeObj);
    type.Field("claimButton", &UILevelup_Event_ListItem::claimButton);
    type.Method("RequestItem", &UILevelup_Event_ListItem::RequestItem);
    type.Method("Refresh", &UILevelup_Event_ListItem::Refresh);
}

void UILevelup_Event_ListItem::OnCreate() {
    CommonUtil::AddSendMSGObject(Messages::Refresh, &GetNode());
}

void UILevelup_Event_ListItem::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::Refresh, &GetNode());
}

void UILevelup_Event_ListItem::SetEventIndex(int index) {
    event_index_ = index;
    const auto& events = GetTable<XML_GameData_Table>()->eventDataList;
    const auto found = std::ranges::find_if(events, [index](const auto& row) { return row && row->index == index; });
    data = found != events.end() ? *found : nullptr;
    // The old icons go first, or each Refresh would add a second set beside them.
    for (Node* icon : itemRoot->GetNode().Children()) icon->DestroyNow();
    if (data) {
        for (const auto& [item, count] : RewardPairs(data->reward_item_index, data->reward_item_num)) {
            if (count == 0) continue;
            UIPopupItemIcon::OpenUnder(&itemRoot->GetNode(), item, count);
        }
    }
    itemRoot->Reposition();
    const int* state = StateOf(index);
    completeObj->SetActive(state && *state == kRewarded);
    if (claimButton) {
        const bool reached = data && MyCharacter::Level() >= data->need_level;
        claimButton->SetUsable(reached);
        claimButton->SetTouchable(reached);
    }
}

// A mission climbs one rung per call: no entry sends accept, 0 sends complete, 1 sends reward, and
// 2 sends nothing and returns false. Both callers check data first, as it is dereferenced here
// unchecked.
bool UILevelup_Event_ListItem::SendNext() {
    const int* state = StateOf(data->index);
    Network_Send& send = *Network_Send::instance;
    if (!state) {
        send.C2G_SYSTEM_GUIDE_ACCEPT(data->index);
    } else if (*state == kAccepted) {
        send.C2G_SYSTEM_GUIDE_COMPLETE(data->index);
    } else if (*state == kCompleted) {
        send.C2G_SYSTEM_GUIDE_REWARD(data->index);
    } else {
        return false;
    }
    return true;
}

// Skips a mission below its level silently, where RequestItem shows a warning: with need_level 30,
// level 29 is refused and level 30 passes.
bool UILevelup_Event_ListItem::AllRequestItem() {
    if (!data || MyCharacter::Level() < data->need_level) return false;
    return SendNext();
}

void UILevelup_Event_ListItem::RequestItem() {
    if (!data) return;
    if (MyCharacter::Level() < data->need_level) {
        CommonUtil::OpenWarningMsg(kLevelTooLowText);
        return;
    }
    SendNext();
}

}  // namespace halcyra
