/*
 * Fills the story page from the quest table: opening it picks the chapter of the running quest,
 * moves the tab strip so that this chapter is in view, and lists the chapter's main quests with a
 * status worked out from their index. Choosing another tab switches the two tabs and rebuilds the
 * list, while the arrows move the strip and leave the list alone. currChapter counts from 0 and
 * quest_chapter from 1, so they are converted wherever they meet. LoadList has to run before the
 * arrows can move anything, since it sets maxOffset.
 */
#include "ui/screens/progress/ui_quest_menu.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/tables/game_tables.h"
#include "data/tables/quest_table.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "modes/quests/quest_manager.h"

namespace halcyra {
namespace {

using TXGameTable::E_QUEST_TYPE;
using TXGameTable::XML_Quest2;
using TXGameTable::XML_Quest2_Table;

int CurrentQuest() {
    return QuestManager::instance->CurrentQuestIndex();
}

}  // namespace

HALCYRA_COMPONENT(UIQuestMenu);

void UIQuestMenu::Describe(Type<UIQuestMenu>& type) {
    type.Field("ChapterTabs", &UIQuestMenu::ChapterTabs);
    type.Field("chapterRail", &UIQuestMenu::chapterRail).Optional();
    type.Field("ListGrid", &UIQuestMenu::ListGrid);
    type.Field("ListScrollView", &UIQuestMenu::ListScrollView);
    type.Method("ClickArrowBtn", &UIQuestMenu::ClickArrowBtn);
    type.Method("ClickFieldTab", &UIQuestMenu::ClickFieldTab);
}

void UIQuestMenu::SetOffset(int value) {
    // With fewer tabs than the strip holds maxOffset is negative; the inner max keeps the upper
    // bound from falling below 0, which std::clamp does not allow.
    offset_ = std::clamp(value, 0, std::max(maxOffset, 0));
}

void UIQuestMenu::LoadList() {
    for (const Ref<UITabBase>& tab : ChapterTabs) tab->NonActive();
    maxOffset = static_cast<int>(ChapterTabs.size()) - currViewMaxNum;
    const auto quest = GetTable<XML_Quest2_Table>()->Find(CurrentQuest());
    currChapter = quest ? std::max(quest->quest_chapter - 1, 0) : 0;
    // A chapter beyond the first seven gets the last place in the strip: with ten tabs, chapter 9
    // gives offset 3 and tabs 3 to 9 are in view.
    SetOffset(std::max(0, currChapter - currViewMaxNum + 1));
    if (InRange(ChapterTabs, currChapter)) ChapterTabs[currChapter]->Active();
    ArrangeTab();
    CentreRail();
    SetChapterQuestList();
}

void UIQuestMenu::ClickArrowBtn(const std::string& name) {
    SetOffset(offset_ + (ParseNumber<int>(name).value_or(0) != 0 ? 1 : -1));
    ArrangeTab();
}

void UIQuestMenu::ClickFieldTab(const std::string& name) {
    const int chapter = ParseNumber<int>(name).value_or(currChapter);
    // A name that is not a number falls back to the current chapter and so changes nothing.
    if (chapter == currChapter || !InRange(ChapterTabs, chapter)) return;
    if (InRange(ChapterTabs, currChapter)) ChapterTabs[currChapter]->CheckTab();
    ChapterTabs[chapter]->CheckTab();
    currChapter = chapter;
    SetChapterQuestList();
}

void UIQuestMenu::ArrangeTab() {
    for (size_t i = 0; i < ChapterTabs.size(); ++i) {
        Node& tab = ChapterTabs[i]->GetNode();
        Vec3 place = tab.LocalPosition();
        // At offset 3, tab 3 stands at -450 and tab 9 at 450.
        place.x = LeftPos + tabGap * (static_cast<float>(i) - static_cast<float>(offset_));
        tab.SetLocalPosition(place);
    }
}

// The tabs keep their places on the rail; with fewer than a strip's worth the rail moves by half of the places left
// empty, so that the tabs stand in the middle of the strip rather than at its left.
void UIQuestMenu::CentreRail() {
    if (!chapterRail) return;
    const int shown = std::min(static_cast<int>(ChapterTabs.size()), currViewMaxNum);
    Vec3 place = chapterRail->LocalPosition();
    // Five tabs leave two places empty, so the rail moves by 150 * 2 / 2 = 150; seven or more give
    // 0.
    place.x = tabGap * static_cast<float>(currViewMaxNum - shown) / 2;
    chapterRail->SetLocalPosition(place);
}

void UIQuestMenu::SetChapterQuestList() {
    curr = 0;
    std::vector<std::pair<int, int>> quests;  // index and status
    for (const XML_Quest2& quest : GetTable<XML_Quest2_Table>()->quest) {
        if (quest.quest_type != E_QUEST_TYPE::qt_main || quest.quest_chapter != currChapter + 1) continue;
        const int running = CurrentQuest();
        // Index order stands for story order: with 12 running, 11 is done and 13 is ahead.
        const int status = quest.index == running  ? UIQuestListItem::kRunning
                           : running > quest.index ? UIQuestListItem::kDone
                                                   : UIQuestListItem::kAhead;
        // Taken before the row is added, so the size is the row's own position. In a chapter
        // without the running quest curr stays 0.
        if (status == UIQuestListItem::kRunning) curr = static_cast<int>(quests.size());
        quests.emplace_back(quest.index, status);
    }
    QuestItemList.Show(quests, [](UIQuestListItem& row, const std::pair<int, int>& quest) {
        row.SetQuestInfo(quest.first, quest.second);
    });
    if (QuestItemList.empty()) {
        ListScrollView->ResetPosition();
        return;
    }
    ListGrid->Reposition();
    PlaceList(QuestItemList[static_cast<size_t>(curr)]);
}

// Far down the chapter, the running quest's row is brought into the middle of the view.
void UIQuestMenu::PlaceList(const Ref<UIQuestListItem>& running) {
    // Positions 0 to 3 rewind the list to its top; position 4 is the first to be centred.
    if (curr > kRowsInView && running) {
        ListScrollView->CenterOn(&running->GetNode());
    } else {
        ListScrollView->ResetPosition();
    }
    isFirst = false;
}

}  // namespace halcyra
