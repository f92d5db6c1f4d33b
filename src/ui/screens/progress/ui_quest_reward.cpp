#include "ui/screens/progress/ui_quest_reward.h"

#include "base/format.h"
#include "data/records/item_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/render/camera.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "presentation/effects/effect_pool.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr const char* kItemResultEffect = "Assets/Design/Fx/Prefabs/UI_Eff/Item_result.prefab";
constexpr std::string_view kGoldItem = "isc_gold";
constexpr int kGuideRewardText = 15;
constexpr float kTalkCameraDepth = 100;

}  // namespace

HALCYRA_COMPONENT(UIQuestReward);
HALCYRA_COMPONENT(UISystemGguideReward);

// --- Quest reward ---

void UIQuestReward::Describe(Type<UIQuestReward>& type) {
    type.Field("questNameLabel", &UIQuestReward::questNameLabel);
    type.Field("expLabel", &UIQuestReward::expLabel);
    type.Field("moneyLabel", &UIQuestReward::moneyLabel);
    type.Field("ItemIconGrid", &UIQuestReward::ItemIconGrid);
    type.Method("ClickReward", &UIQuestReward::ClickReward);
}

void UIQuestReward::OnCreate() {
    instance = this;
    // Loaded before the screen is filled, so that every item icon carries the effect.
    effectObj = EffectPool::instance->LoadEffect(kItemResultEffect);
}

void UIQuestReward::OnStart() {
    ShowQuestHud(false);
    if (UITutorialBase::instance) SetActive(false);
}

void UIQuestReward::OnHide() {
    ItemIconGrid->GetNode().DestroyChildrenNow();
}

void UIQuestReward::SetQuest(const Shared<QuestData>& quest) {
    _quest = quest;
    resetInfo();
}

void UIQuestReward::resetInfo() {
    if (!_quest || !_quest->questInfo) return;
    questNameLabel->SetText(ObjectManager::instance->getText(_quest->questInfo->namestring));
    const auto reward = _quest->questInfo->Reward();
    if (!reward) return;
    expLabel->SetText(Format("{0:N0}", reward->exp));
    moneyLabel->SetText(Format("{0:N0}", reward->money));
    for (size_t slot = 0; slot < reward->item_index.size(); ++slot) {
        if (reward->item_index[slot] != 0) AddItem(reward->item_index[slot], reward->item_num[slot]);
    }
    ItemIconGrid->Reposition();
}

void UIQuestReward::AddItem(int itemIndex, int count) {
    const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(itemIndex);
    if (!item) return;
    if (item->sub_type == kGoldItem) {
        moneyLabel->SetText(Format("{0:N0}", count));
        return;
    }
    const auto icon = UIObjectPool::instance->Open<UIItemIcon>(UI_TYPE::ITEMICON, ItemIconGrid->GetNode());
    if (!icon) return;
    const auto data = MakeShared<ItemData>(itemIndex);
    data->itemCount = count;
    icon->SetItemData(data);
    if (icon->nameLabel) icon->nameLabel->SetActive(true);
    if (effectObj) CommonUtil::InitTransform(Instantiate(effectObj, icon->GetNode()));
}

void UIQuestReward::ClickReward() {
    QuestManager& quests = *QuestManager::instance;
    if (_quest && ObjectManager::instance->CheckSystemGuideQuest(_quest->questNum())) {
        // The guide's tutorial runs first; closing its reward popup finishes the quest.
        quests.SaveQuestData = _quest;
        ObjectManager::instance->CheckSystemGuideOpen();
    } else if (_quest) {
        quests.NextQuestCheck(_quest);
        quests.RemoveQuest(_quest);
        CommonUtil::SendMSG(Messages::SetQuestList);
    }
    ShowQuestHud(true);
    GetNode().Destroy();
}

// --- System-guide reward ---

void UISystemGguideReward::Describe(Type<UISystemGguideReward>& type) {
    type.Field("nameLabel", &UISystemGguideReward::nameLabel);
    type.Field("countLabel", &UISystemGguideReward::countLabel);
    type.Field("msgLabel", &UISystemGguideReward::msgLabel);
    type.Method("Close", &UISystemGguideReward::Close);
}

void UISystemGguideReward::OnCreate() {
    instance = this;
}

void UISystemGguideReward::SetSystemguideIndex(int index) {
    _systemguideIndex = index;
    const auto guide =
        FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, index);
    if (!guide) return;
    nameLabel->SetText(guide->name);
    countLabel->SetText(Format("x {0:N0}", guide->reward_item_num[0]));
    msgLabel->SetText(CommonUtil::GetSystemStr(kGuideRewardText));
}

void UISystemGguideReward::Close() {
    if (const Ref<GameTalkUI> talk = GameTalkUI::instance) {
        if (const Ref<Node> cameraNode = talk->GetNode().FindInTree("Camera")) {
            if (const Ref<Camera> camera = cameraNode->Get<Camera>()) camera->depth = kTalkCameraDepth;
        }
        if (talk->cinemaRoot) talk->cinemaRoot->SetActive(false);
    }
    QuestManager::instance->CheckSaveQuestData();
    if (UITutorialBase::instance) UITutorialBase::instance->GetNode().DestroyNow();
    ShowQuestHud(true);
    GetNode().DestroyNow();
}

}  // namespace halcyra
