#include "ui/screens/progress/ui_destroy_quest_result.h"

#include "base/format.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_task_base.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/reward_slots.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/cut_scene.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kGoldItem = "isc_gold";

}  // namespace

HALCYRA_COMPONENT(UIDestroyQuestResult);

void UIDestroyQuestResult::Describe(Type<UIDestroyQuestResult>& type) {
    type.Field("successObj", &UIDestroyQuestResult::successObj);
    type.Field("failObj", &UIDestroyQuestResult::failObj);
    type.Field("questNameLabel", &UIDestroyQuestResult::questNameLabel).Optional();
    type.Field("countLabel", &UIDestroyQuestResult::countLabel).Optional();
    type.Field("rewardObj", &UIDestroyQuestResult::rewardObj).Optional();
    type.Field("expLabel", &UIDestroyQuestResult::expLabel).Optional();
    type.Field("goldLabel", &UIDestroyQuestResult::goldLabel).Optional();
    type.Field("rewardIcons", &UIDestroyQuestResult::rewardIcons).Optional();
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
    ShowFigures(isDone);
}

// Gold given as an item is written beside the experience; the other items are shown with their names.
void UIDestroyQuestResult::ShowFigures(bool isDone) {
    const Row<TXGameTable::XML_Quest2> row = quest ? quest->questInfo : nullptr;
    if (questNameLabel) questNameLabel->SetText(row ? ObjectManager::instance->getText(row->namestring) : "");
    const Shared<QuestTaskBase> task = quest ? quest->getTask() : nullptr;
    if (countLabel) {
        countLabel->SetActive(static_cast<bool>(task));
        if (task) countLabel->SetText(Format("처치 {0} / {1}", task->CurValue(), task->MaxValue()));
    }
    const auto reward = row ? row->Reward() : nullptr;
    if (rewardObj) rewardObj->SetActive(isDone && reward);
    if (!rewardObj) return;
    if (!isDone || !reward) {
        if (const auto dialog = rewardObj->Parent()->Get<Widget>()) dialog->Reflow();
        return;
    }
    if (expLabel) expLabel->SetText(Format("EXP {0:N0}", reward->exp));
    int gold = 0;
    std::vector<RewardItem> items;
    for (size_t slot = 0; slot < reward->item_index.size(); ++slot) {
        const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(reward->item_index[slot]);
        if (!item) continue;
        if (item->sub_type == kGoldItem) {
            gold += reward->item_num[slot];
        } else {
            items.emplace_back(reward->item_index[slot], reward->item_num[slot]);
        }
    }
    if (goldLabel) {
        goldLabel->GetNode().Parent()->SetActive(gold > 0);
        goldLabel->SetText(Format("{0:N0}", gold));
    }
    ShowRewardSlots(rewardIcons, items);
    for (const Ref<UIPopupItemIcon>& icon : rewardIcons) {
        if (icon->nameLabel) icon->nameLabel->SetActive(icon->ActiveSelf());
    }
    if (!rewardIcons.empty()) rewardIcons.front()->GetNode().Parent()->SetActive(!items.empty());
    // The figures were not known when the template was laid out, nor which parts show.
    if (const auto dialog = rewardObj->Parent()->Get<Widget>()) dialog->Reflow();
}

void UIDestroyQuestResult::ClickOk() {
    SetActive(false);
}

void UIDestroyQuestResult::OnHide() {
    if (ActiveSelf()) return;
    LeaveStage();
    GetNode().Destroy();
}

void UIDestroyQuestResult::OnDestroy() {
    hudAway_.GiveBack();
}

bool UIDestroyQuestResult::IsTaskDone() const {
    const Shared<QuestTaskBase> task = quest ? quest->getTask() : nullptr;
    return task && task->complete;
}

void UIDestroyQuestResult::LeaveStage() {
    if (!taskInfo.scene.empty()) CutScene::UnloadNamed({.bundle = taskInfo.bundle, .scene = taskInfo.scene});
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ObjectData> body = LocalObject();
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
        if (body->animator && body->animator->animator) body->animator->animator->SetBool("IsDead", false);
        send.C2G_Request_Attribute_Packet();
    }
    if (UIGame::instance) UIGame::instance->SetAutoBtn(false);
    if (const Shared<QuestTaskBase> task = IsTaskDone() ? quest->getTask() : nullptr) {
        Network_Send::instance->C2G_Quest_Complete_Packet(static_cast<int>(quest->questType()), quest->questNum(),
                                                          quest->step(), task->MaxValue());
    }
}

}  // namespace halcyra
