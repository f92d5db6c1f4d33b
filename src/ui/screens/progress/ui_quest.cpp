/*
 * Builds the HUD's list of running quests and the guide entry under them. SetQuestList clears the
 * grid and makes every row anew from QuestManager's running quests, then adds the guide that
 * ObjectManager reports as under way. Binding a row can start another rebuild from inside the
 * loop, so a counter tells the outer one to stop. AddGuide changes the guide entry alone and
 * leaves the quest rows as they are.
 */
#include "ui/screens/progress/ui_quest.h"

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_item.h"
#include "modes/quests/quest_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kGuideUnderWay = 0;

}  // namespace

HALCYRA_COMPONENT(SystemGuideItem);
HALCYRA_COMPONENT(UIQuest);

// --- The guide entry ---

void SystemGuideItem::Describe(Type<SystemGuideItem>& type) {
    type.Field("descLabel", &SystemGuideItem::descLabel);
    type.Method("ClickEvent", &SystemGuideItem::ClickEvent);
}

void SystemGuideItem::ClickEvent() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenIngameTutorial(_systemGuideIndex);
}

// The entry's node may be destroyed when this returns, so a caller must not go on using the entry
// without checking it.
void SystemGuideItem::SetSystemGuideIndex(int value) {
    _systemGuideIndex = value;
    const auto guide =
        FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, value);
    if (guide) {
        descLabel->SetText(guide->name);
    } else {
        GetNode().DestroyNow();
    }
}

// --- The list ---

void UIQuest::Describe(Type<UIQuest>& type) {
    type.Field("QuestList", &UIQuest::QuestList);
    type.Method("SetQuestList", &UIQuest::SetQuestList);
}

void UIQuest::OnCreate() {
    instance = this;
}

void UIQuest::OnShow() {
    SetQuestList();
}

void UIQuest::SetQuestList() {
    // Without a manager or a local player there is nothing to read, and the list stays as it was.
    if (!ObjectManager::instance || !LocalPlayer()) return;
    QuestList->GetNode().DestroyChildrenNow();
    // Both refer to rows destroyed just above, so they are dropped before new rows are made.
    curQuestItem_ = nullptr;
    systemGuideItem = nullptr;
    // Each run keeps its own number. If this run holds 5 and a row's binding starts another, that
    // one raises the counter to 6 and finishes; back here 5 no longer matches, and going on would
    // add rows and the guide a second time.
    const int rebuild = ++rebuilds_;
    for (const Shared<QuestData>& quest : QuestManager::instance->runningQuestInfo.Values()) {
        const auto row = UIObjectPool::instance->Open<QuestItem>(UI_TYPE::QUESTITEM, QuestList->GetNode());
        if (!row) continue;
        row->SetQuestData(quest);
        // The rebuild that this row set off has drawn the list as it now stands.
        if (rebuild != rebuilds_) return;
        // Set after the check, so that an outer run cannot replace the row recorded by the inner
        // one with a row already cleared away.
        curQuestItem_ = row;
    }
    // A step of 0 means that no guide is under way.
    if (const int guide = ObjectManager::instance->GetSystemguideStep(kGuideUnderWay); guide != 0) {
        MakeGuideEntry(guide);
    }
    QuestList->Reposition();
}

void UIQuest::valueUpdateQuest() {
    if (curQuestItem_) curQuestItem_->resetQuestInfo();
}

// Reuses the entry if there is one, which keeps the grid from holding two guides; only a new entry
// needs the grid laid out again.
void UIQuest::AddGuide() {
    const int guide = ObjectManager::instance->GetSystemguideStep(kGuideUnderWay);
    if (guide == 0) return;
    if (systemGuideItem) {
        systemGuideItem->SetSystemGuideIndex(guide);
        return;
    }
    MakeGuideEntry(guide);
    QuestList->Reposition();
}

// Leaves the layout to the caller, so that SetQuestList can place quest rows and guide in one
// Reposition.
void UIQuest::MakeGuideEntry(int guideIndex) {
    systemGuideItem = UIObjectPool::instance->Open<SystemGuideItem>(UI_TYPE::SYSTEMGUIDEITEM, QuestList->GetNode());
    if (systemGuideItem) systemGuideItem->SetSystemGuideIndex(guideIndex);
}

}  // namespace halcyra
