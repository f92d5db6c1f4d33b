// The quest window's story tab: a tab for each chapter, and the main quests of the chosen chapter.
#pragma once

#include <string>

#include "ui/screens/common/row_list.h"
#include "ui/screens/progress/ui_quest_list_item.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {

class Grid;
class ScrollView;

class UIQuestMenu : public Component {
public:
    static void Describe(Type<UIQuestMenu>& type);

    // Opens on the chapter of the running quest.
    void LoadList();
    // "1" moves the chapter tabs one to the right, "0" one to the left.
    void ClickArrowBtn(const std::string& name);
    void ClickFieldTab(const std::string& name);
    void ArrangeTab();
    void SetChapterQuestList();

    int offset() const { return offset_; }
    // Within 0 to maxOffset.
    void SetOffset(int value);

    static constexpr int currViewMaxNum = 7;
    static constexpr float LeftPos = -450;
    static constexpr float tabGap = 150;

    std::vector<Ref<UITabBase>> ChapterTabs;
    // The chapter tabs' parent, which stands a run of fewer tabs than the strip shows in the strip's middle.
    Ref<Node> chapterRail;
    int currChapter = 0;
    Ref<Grid> ListGrid;
    Ref<ScrollView> ListScrollView;
    int curr = 0;
    bool isFirst = true;
    int maxOffset = 0;

private:
    // Rows above this position are in view when the list opens at its top.
    static constexpr int kRowsInView = 3;

    void PlaceList(const Ref<UIQuestListItem>& running);
    void CentreRail();

    RowList<UIQuestListItem> QuestItemList{UI_TYPE::QUESTLISTITEM, ListGrid};
    int offset_ = 0;
};

}  // namespace halcyra
