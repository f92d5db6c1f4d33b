/*
 * Shows the state of four time dungeons on their buttons and turns a tap into the matching
 * request. StateOf gathers admission, free starts and tickets from the local character and player;
 * Update reads it each frame to write the labels, and OnClickDungeon reads it afresh at the tap,
 * so the decision does not rest on what the labels last said. The labels, locks and descriptions
 * share the dungeon number as their index, which is also the number sent with a request.
 */
#include "ui/screens/dungeons/ui_time_dungeon_manager.h"

#include "base/format.h"
#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "net/protocol/dungeon_codes.h"
#include "world/my_character.h"
#include "world/object_buff.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// One row per dungeon, by dungeon number: the buff that counts as admission, the counter of its
// free starts, the item index of its ticket, and the character level from which its lock is
// lifted.
struct Dungeon {
    int buff;
    int counter;
    int ticket;
    int level;
};
constexpr Dungeon kDungeons[UITimeDungeonManager::kDungeonCount] = {
    {11601, 1001, 13104, 10},
    {11602, 1002, 13105, 15},
    {11603, 1003, 13106, 20},
    {11604, 1004, 13107, 30},
};

}  // namespace

HALCYRA_COMPONENT(UITimeDungeonManager);

void UITimeDungeonManager::Describe(Type<UITimeDungeonManager>& type) {
    type.Field("timeLabelArray", &UITimeDungeonManager::timeLabelArray);
    type.Field("freeEnterLabelArray", &UITimeDungeonManager::freeEnterLabelArray);
    type.Field("countLabelArray", &UITimeDungeonManager::countLabelArray);
    type.Field("dungeonDescArray", &UITimeDungeonManager::dungeonDescArray);
    type.Field("dungeonConditionArray", &UITimeDungeonManager::dungeonConditionArray);
    type.Method("ClickList", &UITimeDungeonManager::ClickList);
    type.Method("ClickHelp", &UITimeDungeonManager::ClickHelp);
}

// The locks are the only gate of level: a tap through one would still send.
void UITimeDungeonManager::OnStart() {
    // Locks go on first and are lifted by level afterwards. At level 20 the first three come off
    // (10, 15, 20) and the fourth, at 30, stays. This runs at the start only, so a level gained
    // later does not lift a lock here.
    for (const Ref<Node>& lock : dungeonConditionArray) lock->SetActive(true);
    for (const Ref<Node>& desc : dungeonDescArray) desc->SetActive(false);
    const int level = MyCharacter::Level();
    for (int t = 0; t < kDungeonCount && t < std::ssize(dungeonConditionArray); ++t) {
        if (level >= kDungeons[t].level) dungeonConditionArray[t]->SetActive(false);
    }
}

// Indexes kDungeons without a check, so callers must pass a number from 0 to kDungeonCount - 1.
// Without a local player the result holds the admission alone, with the free starts not used up
// and no tickets.
UITimeDungeonManager::State UITimeDungeonManager::StateOf(int eType) {
    State state;
    const Dungeon& dungeon = kDungeons[eType];
    const Shared<ObjectData> self = LocalObject();
    state.hasAdmission = self && self->isHaveBuff(dungeon.buff);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return state;
    const Shared<EtcpCountData> counter = player->GetEtc_CountData(dungeon.counter);
    // A counter that is not found reads as free starts left. With a maximum of 2, a count of 1 is
    // still free and a count of 2 is used up.
    state.isFreeUsedUp = counter && counter->cur_count >= counter->max_count;
    // Tickets may lie in several stacks, so their counts add up: stacks of 3 and 4 give 7.
    for (const auto& [uid, item] : player->itemList) {
        if (item->index() == dungeon.ticket) state.tickets += item->itemCount;
    }
    return state;
}

void UITimeDungeonManager::Update() {
    const Shared<ObjectData> self = LocalObject();
    for (int t = 0; t < kDungeonCount; ++t) {
        // The three label lists are filled by the template and may be shorter than the table; the
        // first number that one of them lacks ends the loop.
        if (t >= std::ssize(timeLabelArray) || t >= std::ssize(freeEnterLabelArray) || t >= std::ssize(countLabelArray))
            break;
        const State state = StateOf(t);
        if (state.hasAdmission) {
            const auto buff = self ? self->getBuffInfo(kDungeons[t].buff) : nullptr;
            // Without buff details there is no time to show, so this row keeps its labels as they
            // are for the frame.
            if (!buff) continue;
            // The fraction of a second is cut off and minutes do not roll over into hours: 125.7
            // shows as 02 : 05, and 3700 as 61 : 40.
            const int seconds = static_cast<int>(buff->buff_time);
            timeLabelArray[t]->SetActive(true);
            timeLabelArray[t]->SetText(Format("남은시간\n[{0:D2} : {1:D2}]", seconds / 60, seconds % 60));
            freeEnterLabelArray[t]->SetActive(true);
            freeEnterLabelArray[t]->SetText("입장");
            countLabelArray[t]->SetActive(false);
            continue;
        }
        timeLabelArray[t]->SetActive(false);
        if (state.isFreeUsedUp) {
            countLabelArray[t]->SetActive(true);
            countLabelArray[t]->SetText(state.tickets == 0 ? "X0] 입장불가" : Format("X{0}] 시작", state.tickets));
            freeEnterLabelArray[t]->SetActive(false);
        } else {
            freeEnterLabelArray[t]->SetActive(true);
            freeEnterLabelArray[t]->SetText("무료시작");
            countLabelArray[t]->SetActive(false);
        }
    }
}

void UITimeDungeonManager::ClickList(const std::string& name) {
    const auto number = ParseNumber<int>(name);
    if (number && *number >= 0 && *number < kDungeonCount) OnClickDungeon(*number);
}

// The fourth dungeon is played alone: a party is left first.
void UITimeDungeonManager::OnClickDungeon(int eType) {
    if (eType < 0 || eType >= kDungeonCount) return;
    const State state = StateOf(eType);
    // With no admission, no free start and no ticket there is nothing to enter with, so the tap
    // ends before a party is left for it.
    if (!state.hasAdmission && state.isFreeUsedUp && state.tickets == 0) return;
    const Shared<PlayerData> player = LocalPlayer();
    // The leave goes out ahead of the enter or start request, and it applies to both.
    if (eType == TDT_04 && player && !player->List_PartyMembers.empty()) Network_Send::instance->C2G_Party_Leave();
    if (state.hasAdmission) return Network_Send::instance->C2G_Request_Etc_TimeDungeon_Enter(eType);
    // The second argument is 0 for a free start and 1 once those are used up, which the check
    // above lets through only with a ticket in the bag.
    Network_Send::instance->C2G_Request_Etc_TimeDungeon_Start(eType, state.isFreeUsedUp ? 1 : 0);
}

void UITimeDungeonManager::ClickHelp(const std::string& name) {
    const auto number = ParseNumber<int>(name);
    // The description list has its own length, so the number is checked against it rather than
    // kDungeonCount; RunViewDesc then indexes without a check.
    if (number && InRange(dungeonDescArray, *number)) StartRoutine(RunViewDesc(*number));
}

Routine UITimeDungeonManager::RunViewDesc(int index) {
    dungeonDescArray[index]->SetActive(true);
    co_await Seconds(kDescSeconds);
    dungeonDescArray[index]->SetActive(false);
}

}  // namespace halcyra
