/*
 * Draws one quest row by polling: each Update compares the bound quest with what was last drawn,
 * raises _reset for the heading or _restValue for the task line, and rewrites labels only for a
 * raised flag. The character's level and running task are read the same way, so no event has to
 * reach the row. A tap, or the row itself once the quest is complete, goes through ClickQuest to
 * QuestManager::startQuest. The booster icon follows its own path, from the level limit and the
 * character's buff.
 */
#include "modes/quests/quest_item.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "characters/char_animator.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_quest_booster_popup.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/my_character.h"
#include "world/object_buff.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::E_QUEST_TYPE;

constexpr std::string_view kBelowLevelColor = "[FF1212]";
constexpr std::string_view kLevelColor = "[7CD1FD]";
constexpr std::string_view kCompleteSuffix = " 완료";
constexpr std::string_view kNoTime = " ";
constexpr std::string_view kBoosterOn = "icon_questbooster_on";
constexpr std::string_view kBoosterOff = "icon_questbooster";

// Leaves the label as it was for a kind that it does not know.
void ShowKind(Label& label, E_QUEST_TYPE type) {
    switch (type) {
        case E_QUEST_TYPE::qt_sub: return label.SetText("[서브]");
        case E_QUEST_TYPE::qt_main: return label.SetText("[메인]");
        case E_QUEST_TYPE::qt_none: return label.SetText("[안내]");
    }
}

}  // namespace

HALCYRA_COMPONENT(QuestItem);

void QuestItem::Describe(Type<QuestItem>& type) {
    type.Field("questType", &QuestItem::questType);
    type.Field("questNameLabel", &QuestItem::questNameLabel);
    type.Field("qusetTaskLabel", &QuestItem::qusetTaskLabel);
    type.Field("questTaskCountLabel", &QuestItem::questTaskCountLabel);
    type.Field("glowObj", &QuestItem::glowObj);
    type.Field("clearIcon", &QuestItem::clearIcon);
    type.Field("qusetProgress", &QuestItem::qusetProgress);
    type.Field("clickEffect", &QuestItem::clickEffect);
    type.Field("ruuningEffect", &QuestItem::ruuningEffect);
    // These three may be absent from a row, so their uses test them first.
    type.Field("boostericon", &QuestItem::boostericon).Optional();
    type.Field("boosteronofficon", &QuestItem::boosteronofficon).Optional();
    type.Field("boosterLabel", &QuestItem::boosterLabel).Optional();
    type.Method("ClickQuest", &QuestItem::ClickQuest);
    type.Method("ClickBoostericon", &QuestItem::ClickBoostericon);
}

void QuestItem::OnCreate() {
    glowObj->SetActive(false);
}

// The first call settles whether the booster icon shows, which the second reads to skip a hidden
// one.
void QuestItem::Update() {
    resetQuestInfo();
    RefreshBooster();
}

void QuestItem::SetQuestData(const Shared<QuestData>& quest) {
    _questData = quest;
    resetQuestInfo();
}

void QuestItem::resetQuestInfo() {
    ShowBoosterIcon();
    if (!_questData) return;
    const Ref<CharAnimator> player = QuestPlayer();
    const Shared<QuestTaskBase> running = player ? player->runQuestTask : nullptr;
    // A task that belongs to no quest locks to null and lights no row, since _questData is set by
    // this point.
    ruuningEffect->SetActive(running && running->quest.Lock() == _questData);

    // The task line shows the completion too.
    if (_questData->isComplete != _isComplete) {
        _reset = true;
        _restValue = true;
        _isComplete = _questData->isComplete;
    }
    // A level-up past the quest's level turns its heading from red to blue.
    if (_questData->questInfo && BelowLevel() != _belowLevel) _reset = true;
    const Shared<QuestTaskBase> task = _questData->getTask();
    if (task != _currentTask) {
        // A new task is redrawn even when its count equals the old one, as when 0 follows 0.
        _currentTask = task;
        _restValue = true;
    }
    if (task && task->CurValue() != _currentValue) {
        _currentValue = task->CurValue();
        _restValue = true;
    }
    // Both flags are read and cleared before drawing, so each change is drawn once. They start out
    // true, which makes the first pass with a quest draw everything.
    const bool redrawsHeading = std::exchange(_reset, false);
    const bool redrawsTask = std::exchange(_restValue, false);
    if (redrawsHeading) DrawHeading();
    if (redrawsTask) DrawTask();
    if (redrawsHeading || redrawsTask) CloseUp();
    // Last: the completion may finish the quest at once, and the list then rebuilds itself without this row.
    if (_questData->isComplete && !sendQuestComplete && CanStartCompletion()) {
        // Set before the tap, so that later frames do not start the completion again.
        sendQuestComplete = true;
        ClickQuest();
    }
}

// The completion is started once, on a character that stays: a client-simulated run's character goes with the run's
// map, and the completion that it played would go with it, leaving the reward to wait for a tap on the row.
bool QuestItem::CanStartCompletion() {
    return !DungeonBase::instance && static_cast<bool>(QuestPlayer());
}

// --- Taps ---

void QuestItem::ClickQuest() {
    // While the character is dead, a tap leads to revival and leaves the quest unstarted.
    if (const Shared<ObjectData> player = LocalObject(); player && player->isDead()) {
        if (UIGameMenu::instance) UIGameMenu::instance->openRevival();
        return;
    }
    // Switched off and on so that the effect starts over when it is still active from the last
    // tap.
    clickEffect->SetActive(false);
    clickEffect->SetActive(true);
    QuestManager::instance->startQuest(_questData);
    // Tested after startQuest, which may change the running task. The auto button, the skill and
    // both targets are let go so that an earlier fight does not compete with the quest for the
    // character.
    if (_questData && !_questData->isComplete && QuestManager::instance->runningPlayerTask) {
        if (UIGame::instance) UIGame::instance->SetAutoBtn(false);
        if (const Ref<CharAnimator> controller = QuestPlayer()) {
            controller->StopSkill();
            controller->SetTargetData(nullptr);
            controller->SetUserSelectTargetData(nullptr);
        }
    }
}

void QuestItem::ClickBoostericon() {
    // One popup at a time; the menu has to exist because it supplies the node that the popup opens
    // under.
    if (UIQuestBoosterPopup::instance || !UIGameMenu::instance) return;
    UIObjectPool::instance->OpenUI(UI_TYPE::UIQUEST_BOOSTER_POPUP, UIGameMenu::instance->goMenuRoot);
}

// --- Drawing ---

void QuestItem::ShowBoosterIcon() {
    if (!boostericon) return;
    // The icon hides only for a known character below the limit: with a limit of 20, level 19
    // hides it and level 20 shows it. Without the manager or the character it stays shown.
    const bool belowLimit = HalcyraManager::instance && LocalObject() &&
                            MyCharacter::Level() < HalcyraManager::instance->gameData.questBossterLevelLimit;
    boostericon->SetActive(!belowLimit);
}

// Needs questInfo, which both callers test first. Equal levels are not below: for a level 30
// quest, 29 is below and 30 is not.
bool QuestItem::BelowLevel() const {
    return MyCharacter::Level() < _questData->questInfo->lv;
}

void QuestItem::DrawHeading() {
    const auto& row = _questData->questInfo;
    if (_questData->isComplete) {
        clearIcon->SetActive(true);
        qusetProgress->SetActive(false);
        questType->SetText("");
    } else {
        clearIcon->SetActive(false);
        qusetProgress->SetActive(true);
        if (row) ShowKind(*questType, row->quest_type);
    }
    if (!row) return;
    std::string name;
    // Stored as drawn, so that resetQuestInfo sees a difference only when the level crosses over.
    // For a level 30 quest and a level 29 character, the heading is [FF1212][Lv.30][-] followed by
    // the name in the same colour.
    _belowLevel = BelowLevel();
    const std::string_view color = _belowLevel ? kBelowLevelColor : kLevelColor;
    if (LocalObject()) name = Format("{0}[Lv.{1}][-]", color, row->lv);
    name += Format("{0}{1}[-]", color, ObjectManager::instance->getText(row->namestring));
    questNameLabel->SetText(name);
}

// A finished quest's row has no kind and no count: its name and its step take the room that they leave.
void QuestItem::CloseUp() {
    // The parent widget is the one told to reflow, not the label; a label whose parent has no
    // widget is passed over.
    for (const Ref<Label>& label : {questType, qusetTaskLabel}) {
        if (const Ref<Node> line = label->GetNode().Parent(); line && line->Get<Widget>())
            line->Get<Widget>()->Reflow();
    }
}

void QuestItem::DrawTask() {
    if (!_currentTask) return;
    // Stored here so that the next frame compares against the value just drawn.
    _currentValue = _currentTask->CurValue();
    std::string text = _currentTask->taskName;
    if (_questData->isComplete) {
        text += kCompleteSuffix;
    } else {
        questTaskCountLabel->SetText(_currentTask->toString());
    }
    qusetTaskLabel->SetText(text);
}

void QuestItem::RefreshBooster() {
    if (!boostericon || !boostericon->GetNode().ActiveSelf()) return;
    const Shared<ObjectData> player = LocalObject();
    // Fetched anew on each refresh, so a buff that has ended is let go and the row falls back to
    // its idle look.
    boosterbuff = player ? player->getQuestBoosterBuff() : nullptr;
    if (!boosterbuff) {
        boostericon->SetFillAmount(0);
        if (boosteronofficon) boosteronofficon->SetSprite(kBoosterOff);
        if (boosterLabel) boosterLabel->SetText(kNoTime);
        return;
    }
    const float left = boosterbuff->buff_time;
    // With 90 left of 1800 the fill is 0.05. A maximum of 0 gives an empty icon instead of a
    // division by zero.
    boostericon->SetFillAmount(boosterbuff->buffMaxTime > 0 ? left / static_cast<float>(boosterbuff->buffMaxTime) : 0);
    if (boosteronofficon) boosteronofficon->SetSprite(kBoosterOn);
    if (boosterLabel) {
        // Fractions are cut off and minutes do not roll over into hours: 90.7 shows as 01 : 30,
        // and 3725 as 62 : 05.
        const int seconds = static_cast<int>(left);
        boosterLabel->SetText(Format("적용 시간 {0:D2} : {1:D2}", seconds / 60, seconds % 60));
    }
}

}  // namespace halcyra
