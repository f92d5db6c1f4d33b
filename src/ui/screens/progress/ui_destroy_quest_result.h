// The result of a destroy stage, which leads back out to the field.
#pragma once

#include "base/checked.h"
#include "data/tables/quest_table.h"
#include "engine/scene/component.h"
#include "ui/hud/hud_helpers.h"

namespace halcyra {

class QuestData;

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
    void OnDestroy() override;

    void LeaveStage();
    bool IsTaskDone() const;

    // The HUD stands behind the result while it shows, as behind the other results, and comes back with the field.
    HudAway hudAway_;
};

}  // namespace halcyra
