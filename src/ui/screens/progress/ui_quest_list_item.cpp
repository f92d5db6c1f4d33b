/*
 * Draws one story quest with its state, recommended level and rewards, and starts it on a press.
 * SetQuestInfo first switches every optional part off and then turns on what the status and the
 * reward table call for, so a row can be bound again and again. QuestIndex links the two halves:
 * SetQuestInfo stores it, and OnClickQuestItem uses it to find the matching quest among those
 * running in QuestManager.
 */
#include "ui/screens/progress/ui_quest_list_item.h"

#include "base/format.h"
#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/quest_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Quest2_Table;

// A reward item of this sub-type goes to the gold label and takes up no icon.
constexpr std::string_view kGoldItem = "isc_gold";
// The three colours compare the player's level with the quest's: for a quest of level 25, level 20
// takes kBelowLevel, 25 takes kAtLevel and 30 takes kAboveLevel.
constexpr Color kBelowLevel = Color::FromBytes(178, 244, 152);
constexpr Color kAtLevel = Color::FromBytes(60, 198, 232);
constexpr Color kAboveLevel = Color::FromBytes(255, 87, 87);

// Whatever holds the label: the row shows the holder only when the label has something.
void ShowHolder(Label& label) {
    if (const Ref<Node> holder = label.GetNode().Parent()) holder->SetActive(!label.Text().empty());
}

}  // namespace

HALCYRA_COMPONENT(UIQuestListItem);

void UIQuestListItem::Describe(Type<UIQuestListItem>& type) {
    type.Field("TitleLabel", &UIQuestListItem::TitleLabel);
    type.Field("DescLabel", &UIQuestListItem::DescLabel);
    type.Field("StatusLabel", &UIQuestListItem::StatusLabel);
    type.Field("expLabel", &UIQuestListItem::expLabel);
    type.Field("goldLabel", &UIQuestListItem::goldLabel);
    type.Field("checkSpr", &UIQuestListItem::checkSpr);
    type.Field("clearSpr", &UIQuestListItem::clearSpr);
    type.Field("BlockSpr", &UIQuestListItem::BlockSpr);
    type.Field("fieldNameSpr", &UIQuestListItem::fieldNameSpr);
    type.Field("fieldNameBackSpr", &UIQuestListItem::fieldNameBackSpr);
    type.Field("moveBtn", &UIQuestListItem::moveBtn);
    type.Field("itemIconList", &UIQuestListItem::itemIconList);
    type.Method("OnClickQuestItem", &UIQuestListItem::OnClickQuestItem);
}

void UIQuestListItem::SetQuestInfo(int index, int status) {
    QuestIndex = index;
    const auto quest = GetTable<XML_Quest2_Table>()->Find(index);
    if (!quest) return;
    TitleLabel->SetText("- " + ObjectManager::instance->getText(quest->namestring));
    const auto& tasks = quest->Tasks();
    // Only the first task describes the quest; one without tasks gets an empty text.
    DescLabel->SetText(tasks.empty() ? "" : ObjectManager::instance->getText(tasks.front().taskstring));

    Status = status;
    // The code below only turns parts on, so whatever an earlier quest left showing has to go off
    // here.
    clearSpr->SetActive(false);
    moveBtn->SetActive(false);
    BlockSpr->SetActive(false);
    checkSpr->SetActive(false);
    expLabel->SetText("");
    goldLabel->SetText("");
    for (const Ref<UIPopupItemIcon>& icon : itemIconList) icon->SetActive(false);

    // Both sprites are picked by chapter, padded to two digits: chapter 3 gives field_name_03 and
    // field_image_03.
    fieldNameSpr->SetSprite(Format("field_name_{0:D2}", quest->quest_chapter));
    fieldNameBackSpr->SetSprite(Format("field_image_{0:D2}", quest->quest_chapter));

    const int level = MyCharacter::Level();
    StatusLabel->SetColor(level < quest->lv ? kBelowLevel : level == quest->lv ? kAtLevel : kAboveLevel);
    StatusLabel->SetText(Format("권장 Lv.{0}", quest->lv));
    // A finished quest swaps the recommended level set just above for the clear mark. A status
    // that is neither done nor running counts as blocked.
    if (status == kDone) {
        StatusLabel->SetText("");
        clearSpr->SetActive(true);
    } else if (status == kRunning) {
        moveBtn->SetActive(true);
    } else {
        BlockSpr->SetActive(true);
    }

    if (const auto reward = quest->Reward()) {
        if (reward->exp > 0) expLabel->SetText(Format("{0:N0}", reward->exp));
        // Counts icons apart from slots, because gold and unknown items use up a slot but no icon.
        // With gold, item A, an unknown index and item B, A gets icon 0 and B gets icon 1, with no
        // gap between them.
        size_t icon = 0;
        for (size_t slot = 0; slot < reward->item_index.size(); ++slot) {
            const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(reward->item_index[slot]);
            if (!item) continue;
            if (item->sub_type == kGoldItem) {
                goldLabel->SetText(Format("{0:N0}", reward->item_num[slot]));
            } else if (icon < itemIconList.size()) {
                auto data = MakeShared<ItemData>(reward->item_index[slot]);
                data->itemCount = reward->item_num[slot];
                itemIconList[icon]->SetActive(true);
                itemIconList[icon++]->SetIcon(data);
            }
        }
    }
    // Has to follow the reward block, since it goes by the final texts. A quest without a reward
    // leaves both labels empty, and both holders are hidden.
    ShowHolder(*expLabel);
    ShowHolder(*goldLabel);
}

// The windows close before the quest starts: a dungeon's step opens that dungeon's page, which has to stay. The row
// may go with the windows, so the quest is found first.
void UIQuestListItem::OnClickQuestItem() {
    // A local shared pointer, so the quest outlives the row and the last line needs no member of
    // it.
    Shared<QuestData> found;
    if (QuestManager::isInstance) {
        // Only running quests are searched, so a press on a finished or blocked row finds nothing,
        // closes the windows and starts no quest.
        for (const Shared<QuestData>& quest : QuestManager::instance->runningQuestInfo.Values()) {
            if (quest->questNum() == QuestIndex) {
                found = quest;
                break;
            }
        }
    }
    PlayUISound("UI_Button_Click_01");
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    if (found) QuestManager::instance->startQuest(found);
}

// Takes off the check mark alone; the rest of the row stays until the next SetQuestInfo.
void UIQuestListItem::OnClear() {
    checkSpr->SetActive(false);
}

}  // namespace halcyra
