// Temporary bodies.
#include "base/log.h"
#include "characters/char_animator.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_tasks.h"
#include "modes/quests/world_tasks.h"

namespace halcyra {

// Adds nothing to the type it is given, and does not call NotBuilt.
void QuestManager::Describe(Type<QuestManager>&) {}
void QuestManager::UpdateQuest(int, bool, bool, bool, int, int) {
    NotBuilt();
}
void QuestManager::initQuest() {
    NotBuilt();
}
void QuestManager::killMonster(int) {
    NotBuilt();
}
void QuestManager::killPlayer() {
    NotBuilt();
}
void QuestManager::itemGain(int) {
    NotBuilt();
}
void QuestManager::itemDelivery(int) {
    NotBuilt();
}
void QuestManager::itemCollect(int) {
    NotBuilt();
}
void QuestManager::collectFinish() {
    NotBuilt();
}
void QuestManager::itemUse(int) {
    NotBuilt();
}
void QuestManager::dungeonClear(int) {
    NotBuilt();
}
void QuestManager::levelUP(int) {
    NotBuilt();
}
void QuestManager::moveMap(int) {
    NotBuilt();
}
void QuestManager::itemEquip(int) {
    NotBuilt();
}
void QuestManager::tutorialComplate(const std::string&) {
    NotBuilt();
}
bool QuestManager::NextQuestCheck(const Shared<QuestData>&) {
    NotBuilt();
    return false;
}
// False tells the caller that no follow-up was handed over.
bool QuestManager::CheckSaveQuestData() {
    NotBuilt();
    return false;
}
void QuestManager::OnRecvCompleteTalk(int) {
    NotBuilt();
}
void QuestManager::resetQuest() {
    NotBuilt();
}
void QuestManager::RemoveAll() {
    NotBuilt();
}
void QuestManager::AddTask(const Shared<QuestTaskBase>&) {
    NotBuilt();
}
void QuestManager::RemoveQuest(const Shared<QuestData>&) {
    NotBuilt();
}
void QuestManager::startQuest(const Shared<QuestData>&) {
    NotBuilt();
}
// The empty pointer reads as no main quest, so a caller has to test it before use.
Shared<QuestData> QuestManager::currMainQuestData() const {
    NotBuilt();
    return {};
}
// Empty for every number, the same answer as for a quest that is not running.
Shared<QuestData> QuestManager::FindQuest(int) const {
    NotBuilt();
    return {};
}
// Init and Update override the base's hooks and have no effect, not even a NotBuilt call.
void QuestManager::Init() {}
void QuestManager::Update() {}

void QuestData::SetQuestNum(int) {
    NotBuilt();
}
void QuestData::SetStep(int) {
    NotBuilt();
}
// The braces give the enumerator whose value is zero, whatever its name.
TXGameTable::E_QUEST_TYPE QuestData::questType() const {
    NotBuilt();
    return {};
}
// An empty pointer: callers must be ready for a quest without a task.
Shared<QuestTaskBase> QuestData::getTask() const {
    NotBuilt();
    return {};
}
void QuestData::SetValue(int, int) {
    NotBuilt();
}
void QuestData::CheckTask() {
    NotBuilt();
}
void QuestData::NpcTalk(int) {
    NotBuilt();
}
void QuestData::NpcKill(int) {
    NotBuilt();
}
void QuestData::NpcItem(int) {
    NotBuilt();
}
void QuestData::ItemDelivery(int) {
    NotBuilt();
}
void QuestData::ItemCollect(int) {
    NotBuilt();
}
void QuestData::CollectFinish() {
    NotBuilt();
}
void QuestData::ItemUse(int) {
    NotBuilt();
}
void QuestData::itemEquip(int) {
    NotBuilt();
}
void QuestData::DungeonClear(int) {
    NotBuilt();
}
void QuestData::LevelUP(int) {
    NotBuilt();
}
void QuestData::MoveMap(int) {
    NotBuilt();
}
void QuestData::tutorialComplate(const std::string&) {
    NotBuilt();
}
void QuestData::killPlayer() {
    NotBuilt();
}
// The co_return is what makes this body a coroutine. Without it, the function would run off its
// end without returning a Routine. The same holds for the other routines below.
Routine QuestData::RunAccept() {
    NotBuilt();
    co_return;
}
Routine QuestData::RunComplete() {
    NotBuilt();
    co_return;
}
Routine QuestData::RunQuest() {
    NotBuilt();
    co_return;
}

// Empty is also the answer for a row whose kind makes no task, so one test by the caller covers
// both.
Shared<QuestTaskBase> QuestTaskBase::CreateTask(const TaskRow&) {
    NotBuilt();
    return {};
}
void QuestTaskBase::SetCurValue(int) {
    NotBuilt();
}
// Ends at once without NotBuilt, since this is the default for a task kind that has no walk of its
// own; QuestTaskKill, for one, overrides it.
Routine QuestTaskBase::RunTask() {
    co_return;
}
// Also a silent default: kinds that end with a movie, such as QuestTaskItemGain, override it.
Routine QuestTaskBase::RunComplete() {
    co_return;
}
Routine QuestTaskBase::RunDirector() {
    NotBuilt();
    co_return;
}
Routine QuestTaskBase::RunMoviePlay() {
    NotBuilt();
    co_return;
}
// False means that the value did not change. QuestTaskKill::NpcKill passes this answer straight
// on, so such a kill counts as nothing the server must hear.
bool QuestTaskBase::AddBoosted() {
    NotBuilt();
    return false;
}

}  // namespace halcyra
