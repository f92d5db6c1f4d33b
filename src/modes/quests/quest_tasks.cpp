// What each task kind counts. Their walks to the target are in quest_task_walks.cpp.
#include "modes/quests/quest_tasks.h"

#include <algorithm>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "engine/scene/game_time.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "ui/screens/items/bag/auto_equip.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kAnyWeapon = "ic_Weapon";
constexpr float kDropChance = 0.5F;

std::string Progress(int current, int maximum) {
    return Format("{0:D}/{1:D}", current, maximum);
}

}  // namespace

// --- Kill ---

bool QuestTaskKill::NpcKill(int npcID) {
    if (complete || npcID != _type) return false;
    return AddBoosted();
}

std::string QuestTaskKill::toString() const {
    return Progress(CurValue(), MaxValue());
}

Routine QuestTaskKill::RunComplete() {
    co_await QuestManager::instance->StartRoutine(RunMoviePlay());
}

// --- Talk ---

bool QuestTaskTalk::NpcTalk(int npcID) {
    if (complete || npcID != _type) return false;
    complete = true;
    return true;
}

// --- Item gain ---

bool QuestTaskItemGain::NpcKill(int npcID) {
    if (complete || !taskInfo || npcID != taskInfo->monster) return false;
    // The drop is drawn here, as the server keeps no such item.
    if (Random().Float() > kDropChance) QuestManager::instance->itemGain(_type);
    return false;
}

bool QuestTaskItemGain::NpcItem(int itemID) {
    if (complete || itemID != _type) return false;
    return AddBoosted();
}

std::string QuestTaskItemGain::toString() const {
    return Progress(CurValue(), MaxValue());
}

Routine QuestTaskItemGain::RunComplete() {
    co_await QuestManager::instance->StartRoutine(RunMoviePlay());
}

// --- Item use ---

bool QuestTaskItemUse::ItemUse(int itemID) {
    if (complete || itemID != _type) return false;
    SetCurValue(CurValue() + 1);
    return true;
}

std::string QuestTaskItemUse::toString() const {
    return Progress(CurValue(), MaxValue());
}

// --- Delivery ---

bool QuestTaskDelivery::ItemDelivery(int itemID) {
    if (complete || itemID != _type) return false;
    SetCurValue(CurValue() + 1);
    return true;
}

bool QuestTaskDelivery::CollectFinish() {
    isCollect = true;
    return true;
}

std::string QuestTaskDelivery::toString() const {
    return Progress(CurValue(), MaxValue());
}

// --- Item equip ---

bool QuestTaskItemEquip::Matches(int itemID) const {
    const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(itemID);
    if (!item) return false;
    const bool anyWeapon = _item_main == kAnyWeapon && item->main_type == _item_main;
    const bool sameKind = item->main_type == _item_main && item->sub_type == _item_sub;
    return anyWeapon || sameKind;
}

bool QuestTaskItemEquip::itemEquip(int itemID) {
    if (complete || !Matches(itemID)) return false;
    SetCurValue(CurValue() + 1);
    return true;
}

// A weapon cannot be taken off, so a player who has put on the best of the bag before the step came would have
// nothing left to put on: what is worn and what auto-equip would keep on counts as put on, one item a frame, up to
// the number of such items. While the bag holds something better, the step waits for it to be worn.
void QuestTaskItemEquip::OnUpdate() {
    const Shared<PlayerData> player = LocalPlayer();
    if (complete || !player) return;
    const auto wornMatch = [this](const Shared<ItemData>& item) { return item->IsWorn() && Matches(item->index()); };
    if (std::ranges::none_of(player->activeItemList, wornMatch)) return;
    int kept = 0;
    int keptIndex = 0;
    for (const Shared<ItemData>& item : ChooseBestEquipment(*player)) {
        if (!wornMatch(item)) continue;
        ++kept;
        keptIndex = item->index();
    }
    if (kept <= CurValue()) return;
    if (const Shared<QuestData> owner = quest.Lock()) owner->itemEquip(keptIndex);
}

std::string QuestTaskItemEquip::toString() const {
    return Progress(CurValue(), MaxValue());
}

// --- Dungeon clear ---

bool QuestTaskDungeonClear::DungeonClear(int mapID) {
    if (complete || mapID != _type) return false;
    SetCurValue(MaxValue());
    return true;
}

// --- Level ---

void QuestTaskLevelUP::OnUpdate() {
    if (MyCharacter::Status()) QuestManager::instance->levelUP(MyCharacter::Level());
}

bool QuestTaskLevelUP::LevelUP(int lv) {
    if (complete) return false;
    SetCurValue(lv);
    return complete;
}

// --- Item from an NPC ---

bool QuestNpcItemGain::CollectFinish() {
    SetCurValue(MaxValue());
    return true;
}

// --- Tutorial ---

bool QuestTutorial::tutorialComplate(int guideIndex) {
    if (!taskInfo || guideIndex != taskInfo->tutorial) return false;
    SetCurValue(MaxValue());
    return true;
}

Routine QuestTutorial::RunTask() {
    const Shared<QuestData> owner = quest.Lock();
    if (!owner || !ObjectManager::instance->CheckSystemGuideQuest(owner->questNum())) SetCurValue(MaxValue());
    co_return;
}

}  // namespace halcyra
