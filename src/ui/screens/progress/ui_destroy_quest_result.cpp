/*
 * Shows whether a destroy stage was won and takes the player out of it on closing. OpenResult
 * stores the task and quest and picks the picture. ClickOk only deactivates the node; the OnHide
 * that follows leaves the stage and destroys the node, so each result serves once.
 */
#include "ui/screens/progress/ui_destroy_quest_result.h"

#include "characters/char_animator.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_task_base.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "world/cut_scene.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIDestroyQuestResult);

void UIDestroyQuestResult::Describe(Type<UIDestroyQuestResult>& type) {
    type.Field("successObj", &UIDestroyQuestResult::successObj);
    type.Field("failObj", &UIDestroyQuestResult::failObj);
    type.Method("ClickOk", &UIDestroyQuestResult::ClickOk);
}

void UIDestroyQuestResult::OnCreate() {
    successObj->SetActive(false);
    failObj->SetActive(false);
}

void UIDestroyQuestResult::OnStart() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(GetNode());
    hudAway_.Take();
}

void UIDestroyQuestResult::OpenResult(const TXGameTable::XML_Quest2_Task_Info& task, const Shared<QuestData>& owner) {
    taskInfo = task;
    quest = owner;
    const bool isDone = IsTaskDone();
    successObj->SetActive(isDone);
    failObj->SetActive(!isDone);
}

void UIDestroyQuestResult::ClickOk() {
    SetActive(false);
}

void UIDestroyQuestResult::OnHide() {
    // Still active itself means that something above it was hidden, not that the result was
    // closed, so the stage is not left yet.
    if (ActiveSelf()) return;
    LeaveStage();
    GetNode().Destroy();
}

void UIDestroyQuestResult::OnDestroy() {
    // Given back here and not in OnHide, so that hiding a parent for a while does not bring the
    // HUD back early.
    hudAway_.GiveBack();
}

// A missing quest or task counts as not done, so the failure picture shows and no completion is
// sent.
bool UIDestroyQuestResult::IsTaskDone() const {
    const Shared<QuestTaskBase> task = quest ? quest->getTask() : nullptr;
    return task && task->complete;
}

void UIDestroyQuestResult::LeaveStage() {
    if (!taskInfo.scene.empty()) CutScene::UnloadNamed({.bundle = taskInfo.bundle, .scene = taskInfo.scene});
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ObjectData> body = LocalObject();
    // Teleports only a player who is still on the stage's map; one already moved elsewhere is not
    // pulled back.
    if (player && body && player->nMapID() == taskInfo.move_map) {
        body->ClearBuff();
        player->InitCoolTime();
        Network_Send& send = *Network_Send::instance;
        send.SetSingleMode(false);
        send.C2G_Teleport_Quest(taskInfo.map_id, body->Position(), quest ? quest->questNum() : 0,
                                quest ? quest->step() : 0);
        // The quest teleport turns single mode on, as it must on the way in. The way out leads to a map that the
        // server plays, and the completion answered before the map has changed would otherwise reward the quest and
        // take up the next one on the client alone.
        send.SetSingleMode(false);
        body->SetGState(body->serverState);
        // A player who died in the stage would otherwise arrive still in the death animation.
        if (body->animator && body->animator->animator) body->animator->animator->SetBool("IsDead", false);
        send.C2G_Request_Attribute_Packet();
    }
    if (UIGame::instance) UIGame::instance->SetAutoBtn(false);
    // Sent whether or not a teleport was needed. A done task implies that quest is set, so it is
    // dereferenced only then.
    if (const Shared<QuestTaskBase> task = IsTaskDone() ? quest->getTask() : nullptr) {
        Network_Send::instance->C2G_Quest_Complete_Packet(static_cast<int>(quest->questType()), quest->questNum(),
                                                          quest->step(), task->MaxValue());
    }
}

}  // namespace halcyra
