// The two screens around a destroy stage: the question whether to enter it, and the result that leads back out.
#pragma once

#include "base/checked.h"
#include "data/tables/quest_table.h"
#include "engine/scene/component.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class QuestData;

// The stage's task waits until the player confirms, or until the box is gone.
class UIQuestMessageBox : public TouchEffects<> {
public:
    static void Describe(Type<UIQuestMessageBox>& type);

    void ClickOk();
    void ClickCancel();

    Ref<Label> textLabel;
    bool isClickOk = false;

private:
    void OnStart() override;
    void Update() override;
    void OnHide() override;

    void FillText();
};

// Closing it is the only way back from the stage to the field.
class UIDestroyQuestResult : public Component {
public:
    static void Describe(Type<UIDestroyQuestResult>& type);

    void OpenResult(const TXGameTable::XML_Quest2_Task_Info& task, const Shared<QuestData>& quest);
    void ClickOk();

    Ref<Node> successObj;
    Ref<Node> failObj;
    TXGameTable::XML_Quest2_Task_Info taskInfo;
    Shared<QuestData> quest;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;

    void LeaveStage();
    bool IsTaskDone() const;
};

}  // namespace halcyra
