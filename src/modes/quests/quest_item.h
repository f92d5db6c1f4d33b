// One row of the HUD's quest list: a running quest, its current task and its progress, and the quest booster.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class ObjectBuff;
class QuestData;
class QuestTaskBase;
class Sprite;

class QuestItem : public Component {
public:
    static void Describe(Type<QuestItem>& type);

    Shared<QuestData> questData() const { return _questData; }
    // Binds the row, and draws it at once.
    void SetQuestData(const Shared<QuestData>& quest);
    void resetQuestInfo();

    // Plays the quest by itself; a complete quest goes on to its reward.
    void ClickQuest();
    void ClickBoostericon();

    Ref<Label> questType;
    Ref<Label> questNameLabel;
    Ref<Label> qusetTaskLabel;
    Ref<Label> questTaskCountLabel;
    Ref<Node> glowObj;
    Ref<Node> clearIcon;
    Ref<Node> qusetProgress;
    Ref<Node> clickEffect;
    Ref<Node> ruuningEffect;
    Ref<Sprite> boostericon;
    Ref<Sprite> boosteronofficon;
    Ref<Label> boosterLabel;

    bool sendQuestComplete = false;
    Shared<ObjectBuff> boosterbuff;

private:
    void OnCreate() override;
    void Update() override;

    void ShowBoosterIcon();
    bool BelowLevel() const;
    void DrawHeading();
    static bool CanStartCompletion();
    void DrawTask();
    void CloseUp();
    void RefreshBooster();

    Shared<QuestData> _questData;
    bool _reset = true;
    bool _restValue = true;
    bool _isComplete = false;
    bool _belowLevel = false;  // the heading's colour as last drawn
    int _currentValue = 0;
    Shared<QuestTaskBase> _currentTask;
};

}  // namespace halcyra
