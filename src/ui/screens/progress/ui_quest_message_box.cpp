/*
 * Asks for confirmation before the current quest's stage and shows the recommended level in a
 * colour chosen by the player's own level. Confirming just raises isClickOk and leaves the box up,
 * while cancelling, or the player's death, stops the quest and hides the box. Hiding destroys the
 * node, so one box serves one question.
 */
#include "ui/screens/progress/ui_quest_message_box.h"

#include "base/format.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kEnterQuestion = 20064;
constexpr std::string_view kBelowLevelColor = "[F90D0D]";
constexpr std::string_view kLevelColor = "[00F616]";

}  // namespace

HALCYRA_COMPONENT(UIQuestMessageBox);

void UIQuestMessageBox::Describe(Type<UIQuestMessageBox>& type) {
    type.Base<TouchEffects<>>();
    type.Field("textLabel", &UIQuestMessageBox::textLabel);
    type.Method("ClickOk", &UIQuestMessageBox::ClickOk);
    type.Method("ClickCancel", &UIQuestMessageBox::ClickCancel);
}

void UIQuestMessageBox::OnStart() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(GetNode());
    isClickOk = false;
    // FillText reads the row without a test, so a quest that has none must end here.
    if (!GetTable<TXGameTable::XML_Quest2_Table>()->Find(QuestManager::instance->currQuestIndex)) {
        SetActive(false);
        return;
    }
    FillText();
}

void UIQuestMessageBox::Update() {
    if (const Shared<ObjectData> player = LocalObject(); player && player->isDead()) ClickCancel();
}

void UIQuestMessageBox::OnHide() {
    GetNode().Destroy();
}

void UIQuestMessageBox::ClickOk() {
    isClickOk = true;
}

void UIQuestMessageBox::ClickCancel() {
    // The quest is stopped first, because hiding destroys this box through OnHide.
    if (const Ref<CharAnimator> player = QuestPlayer()) player->StopQuest();
    SetActive(false);
}

void UIQuestMessageBox::FillText() {
    const auto row = GetTable<TXGameTable::XML_Quest2_Table>()->Find(QuestManager::instance->currQuestIndex);
    const std::string name = ObjectManager::instance->getText(row->namestring);
    const std::string question = CommonUtil::GetSystemStr(kEnterQuestion, name);
    if (question.empty()) return;
    // An equal level is enough: 30 against 30 takes kLevelColor, 29 takes kBelowLevelColor.
    const std::string_view color = MyCharacter::Level() < row->lv ? kBelowLevelColor : kLevelColor;
    // The [-] ends the colour that {0} opens, so the question keeps the label's own.
    textLabel->SetText(Format("권장 {0}Lv.{1}[-]\n{2}", color, row->lv, question));
}

}  // namespace halcyra
