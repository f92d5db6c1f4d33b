#include "ui/screens/progress/ui_quest_reward.h"

#include "base/format.h"
#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "presentation/effects/effect_pool.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr const char* kItemResultEffect = "Assets/Design/Fx/Prefabs/UI_Eff/Item_result.prefab";
constexpr std::string_view kGoldItem = "isc_gold";

}  // namespace

HALCYRA_COMPONENT(UIQuestReward);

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
    if (UITutorialBase::instance) {
        SetActive(false);
        QuestManager::instance->ShowRewardBoxLater();
    }
}

// Hidden, the screen lets go of its item icons. Shown again, however it was hidden, it is filled as it was, and the HUD
// that the time between may have brought back goes again; as it opens it has no quest yet.
void UIQuestReward::OnShow() {
    if (!_quest) return;
    ShowQuestHud(false);
    resetInfo();
}

void UIQuestReward::OnHide() {
    itemRows.Clear();
}

// A level may come while the box is up, from the fight that goes on behind it.
void UIQuestReward::Update() {
    StandAsideForALevel();
}

// The HUD that the box put away comes back under the show, which dims it and the world behind as it does everywhere;
// the box puts it away again as it comes back.
void UIQuestReward::StandAsideForALevel() {
    if (!UILevelupShow::IsOnOrDue()) return;
    SetActive(false);
    ShowQuestHud(true);
    QuestManager::instance->ShowRewardBoxLater();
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
    std::vector<std::pair<int, int>> items;
    for (size_t slot = 0; slot < reward->item_index.size(); ++slot) {
        const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(reward->item_index[slot]);
        if (!item) continue;
        if (item->sub_type == kGoldItem) {
            moneyLabel->SetText(Format("{0:N0}", reward->item_num[slot]));
        } else {
            items.emplace_back(reward->item_index[slot], reward->item_num[slot]);
        }
    }
    itemRows.Show(items, [this](UIItemIcon& icon, const std::pair<int, int>& item) { ShowItem(icon, item); });
    // A reward of experience and gold alone leaves no bare band for items under its figures.
    ItemIconGrid->GetNode().SetActive(!items.empty());
    ItemIconGrid->Reposition();
    if (const Ref<Node> dialog = GetNode().Find("Popup")) dialog->Get<Widget>()->Reflow();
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

// --- Steps ---

// An item and its count; a reused icon keeps the effect that it has.
void UIQuestReward::ShowItem(UIItemIcon& icon, const std::pair<int, int>& item) const {
    const auto data = MakeShared<ItemData>(item.first);
    data->itemCount = item.second;
    icon.SetItemData(data);
    if (icon.nameLabel) icon.nameLabel->SetActive(true);
    if (effectObj && !icon.GetNode().Find(effectObj->Name()))
        CommonUtil::InitTransform(Instantiate(effectObj, icon.GetNode()));
}

}  // namespace halcyra
