// One main quest of a chapter in the quest window: its name, task, recommended level, state and rewards.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;
class UIPopupItemIcon;

class UIQuestListItem : public Component {
public:
    static void Describe(Type<UIQuestListItem>& type);

    // Before the running quest, the running quest, after it.
    static constexpr int kDone = 1;
    static constexpr int kRunning = 0;
    static constexpr int kAhead = -1;

    void SetQuestInfo(int index, int status);
    // Starts the running quest's auto-play and closes the windows.
    void OnClickQuestItem();
    void OnClear();

    Ref<Label> TitleLabel;
    Ref<Label> DescLabel;
    Ref<Label> StatusLabel;
    Ref<Label> expLabel;
    Ref<Label> goldLabel;
    Ref<Sprite> checkSpr;
    Ref<Sprite> clearSpr;
    Ref<Sprite> BlockSpr;
    Ref<Sprite> fieldNameSpr;
    Ref<Sprite> fieldNameBackSpr;
    Ref<Node> moveBtn;
    std::vector<Ref<UIPopupItemIcon>> itemIconList;
    int QuestIndex = 0;
    int Status = kAhead;
};

}  // namespace halcyra
