// The HUD's quest list: a row for each running quest, and below them the system guide that is under way.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class Label;
class QuestItem;

// The guide that the player has accepted and not finished.
class SystemGuideItem : public Component {
public:
    static void Describe(Type<SystemGuideItem>& type);

    int systemGuideIndex() const { return _systemGuideIndex; }
    // An index without a guide row removes the entry.
    void SetSystemGuideIndex(int value);
    // Opens the guide's tutorial while it is not finished.
    void ClickEvent();

    Ref<Label> descLabel;

private:
    int _systemGuideIndex = 0;
};

class UIQuest : public Component {
public:
    static inline Ref<UIQuest> instance;
    static void Describe(Type<UIQuest>& type);

    // Rebuilds every row; also reached by the message "SetQuestList".
    void SetQuestList();
    // Redraws the row made last.
    void valueUpdateQuest();
    // Shows the guide under way, if there is one.
    void AddGuide();

    Ref<QuestItem> CurQuestItem() const { return curQuestItem_; }

    Ref<Grid> QuestList;
    Ref<SystemGuideItem> systemGuideItem;

private:
    void OnCreate() override;
    void OnShow() override;

    void MakeGuideEntry(int guideIndex);

    Ref<QuestItem> curQuestItem_;
    // Counts the rebuilds: a row that finishes its quest while it is bound rebuilds the list from within.
    int rebuilds_ = 0;
};

}  // namespace halcyra
