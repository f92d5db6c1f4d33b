/*
 * Runs the skill screen: two lists of the class's skills, a detail panel, and the slots of the
 * skill bar. Showing the screen fills the rows and picks a tab, which selects its first row; the
 * selected index then steers the panel, the raise and the reset. Drawing the panel also gathers
 * the unmet conditions in warninMsg, and a raise is refused while that text is not empty. Raises
 * and resets are sent to the server as requests, whereas equipping changes the player's slot list
 * here, saves it and sends a message.
 */
#include "ui/screens/progress/ui_skill.h"

#include <optional>
#include <utility>

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/hud/controls/ui_skill_slot.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Level_Info;
using TXGameTable::XML_Skill;

// Tab numbers reach changeSkillTab as text, so "0" and "1" there must agree with these.
constexpr int kActiveTab = 0;
constexpr int kPassiveTab = 1;
constexpr int kPassiveTabLevel = 5;
constexpr int kLevelGateText = 10001;
constexpr int kTopLevelText = 5204;
constexpr int kNothingToResetText = 5201;
constexpr int kNoDiamondsText = 5002;
constexpr int kLevelText = 5203;
constexpr int kSkillPointText = 5202;
constexpr int kGoldText = 5004;
constexpr int kPrerequisiteText = 20180;
constexpr int kPrerequisiteLevel = 10;
constexpr float kToastSeconds = 1.5f;
constexpr int kSkillGuide = 1;
constexpr int kPassiveGuide = 2;
constexpr int kGuideOpen = 0;
// Opening colour tags; each text built with one has to close it with "[-]", or the colour runs on
// into what follows.
constexpr const char* kRed = "[ff0000]";
constexpr const char* kBlue = "[577BD9FF]";
constexpr const char* kGreen = "[C7EA48FF]";

Row<XML_Skill> SkillRow(int index) {
    return GetTable<XML_Skill_Table>()->Find(index);
}

// Without a status the player counts as having no points, so any skill that costs some is shown as
// out of reach.
int MySkillPoints() {
    const CharacterStatus* status = MyCharacter::Status();
    return status ? status->skill_point : 0;
}

// The level of a skill that the player has learned: an active one by its active list, any other by its passive list.
std::optional<int> LearnedLevel(const XML_Skill& skill, const PlayerData& player) {
    if (skill._default == XML_Skill::kActive) {
        const Shared<PlayerData::ActiveSkillInfo>* known = player.ActiveSkillList.Find(skill.index);
        return known ? std::optional((*known)->level) : std::nullopt;
    }
    const int* level = player.PassiveSkillList.Find(skill.index);
    return level ? std::optional(*level) : std::nullopt;
}

struct Caption {
    std::string_view text;
    std::string_view sprite;
};

// What a known active skill's button says: that a press takes the skill off the bar, or puts it on.
Caption EquipCaption(bool isEquipped) {
    return {isEquipped ? "장착해제" : "장착", isEquipped ? "btn_yellow2" : "btn_gray2"};
}

// What a row's button says: how far a learned passive skill has come, whether a known active skill is equipped, or
// that the skill is still to be learned.
Caption CaptionOf(const XML_Skill& skill, const PlayerData& player) {
    const std::optional<int> level = LearnedLevel(skill, player);
    if (!level) return {"미습득", "btn_yellow2"};
    // For a passive skill with max_level 10, level 9 still reads as learned and level 10 as
    // mastered.
    if (skill._default != XML_Skill::kActive) return {*level < skill.max_level ? "습득" : "마스터", "btn_gray2"};
    return EquipCaption(player.isEquipSkill(skill.index));
}

// The table's text marks a line break with a backslash and an n, two characters, which become a
// real line break here. A missing level gives an empty text.
std::string EffectText(Row<XML_Level_Info> level) {
    return level ? ReplaceAll(level->skill_effect_desc, "\\n", "\n") : "";
}

// Both the reading in SetSkill and the writing in OnChangeSkillLock go through this key, so a
// change to its form loses the locks already saved. Player "abc" and skill 12 give
// "AUTO_LOCK_SKILL_abc12".
std::string AutoLockKey(int skillIndex) {
    const Shared<PlayerData> player = LocalPlayer();
    return Format("AUTO_LOCK_SKILL_{0}{1}", player ? player->szName : std::string(), skillIndex);
}

// A running tutorial, which may be this guide's own before the server has confirmed its start, is not opened again:
// its steps open the skill screen and choose the passive tab themselves.
bool GuideIsOpen(int guide) {
    if (!ObjectManager::instance || UITutorialBase::instance) return false;
    const int* state = ObjectManager::instance->SystemGuideList.Find(guide);
    // A guide that is not in the list counts as not open, just like one in any other state.
    return state && *state == kGuideOpen;
}

// Slot buttons take taps only while a skill waits for one.
void SetSlotsChoosing(const std::vector<Ref<UISkillSlot>>& slots, const std::function<void(Ref<Node>)>& choose) {
    for (const Ref<UISkillSlot>& slot : slots) {
        const Ref<Widget> button = slot->GetNode().Get<Widget>();
        if (!button) continue;
        // An empty function means that no skill is waiting, so the same call both opens and closes
        // the choice.
        button->SetTouchable(static_cast<bool>(choose));
        if (choose) {
            // The handler keeps its own copy of the function, because the caller's object is gone
            // by the time a slot is tapped. Each handler also carries its slot's node, by which
            // the tapped slot is told later.
            button->onClick.Set(slot, [choose, node = Ref<Node>(&slot->GetNode())] { choose(node); });
        } else {
            button->onClick.Clear();
        }
    }
}

// The routines wait this long so that their next step follows the slot's animation; a slot without
// a tween still gets a short pause.
float TweenSeconds(const Ref<UISkillSlot>& slot) {
    const Ref<ScaleTween> tween = slot->GetNode().GetInTree<ScaleTween>(Node::Search::All);
    return tween ? tween->duration : 0.3f;
}

}  // namespace

// --- A row ---

HALCYRA_COMPONENT(UIActiveSkillItem);

void UIActiveSkillItem::Describe(Type<UIActiveSkillItem>& type) {
    type.Field("skillName", &UIActiveSkillItem::skillName);
    type.Field("skillLevel", &UIActiveSkillItem::skillLevel);
    type.Field("skillIcon", &UIActiveSkillItem::skillIcon);
    type.Field("activeBtn", &UIActiveSkillItem::activeBtn);
    type.Field("activeBtnLabel", &UIActiveSkillItem::activeBtnLabel);
    type.Field("selectObj", &UIActiveSkillItem::selectObj);
    type.Field("autoLockToggle", &UIActiveSkillItem::autoLockToggle);
    type.Method("OnRecvSkillInfo", &UIActiveSkillItem::OnRecvSkillInfo);
    type.Method("OnRecvSkillSlot", &UIActiveSkillItem::OnRecvSkillSlot);
    type.Method("clickitem", &UIActiveSkillItem::clickitem);
    type.Method("OnChangeSkillLock", &UIActiveSkillItem::OnChangeSkillLock);
}

void UIActiveSkillItem::OnCreate() {
    // OnDestroy withdraws the node under the same message name, so the two calls have to change
    // together.
    CommonUtil::AddSendMSGObject(Messages::OnRecvSkillInfo, &GetNode());
}

void UIActiveSkillItem::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvSkillInfo, &GetNode());
}

// Falls back on the node's name for a row that was given no index: a node named "1203" stands for
// skill 1203. A name that is no number gives 0, and the next call tries again.
int UIActiveSkillItem::skillIndex() {
    if (_skillIndex == 0) _skillIndex = ParseNumber<int>(GetNode().Name()).value_or(0);
    return _skillIndex;
}

void UIActiveSkillItem::SetSkillIndex(int index) {
    _skillIndex = index;
    SetSkill();
}

void UIActiveSkillItem::SetSkill() {
    // Cleared before the lookup, so a row whose skill is not in the table does not keep the kind
    // of an earlier one.
    isActive = false;
    const auto skill = SkillRow(skillIndex());
    if (!skill) return;
    skillIcon->SetSprite(skill->icon_name);
    skillName->SetText(skill->name_string);
    isActive = skill->_default == XML_Skill::kActive;
    autoLockToggle->SetActive(isActive);
    const Shared<PlayerData> player = LocalPlayer();
    // Without a player the name and picture are already drawn, while level, caption and button
    // stay as they were.
    if (!player) return;
    const std::optional<int> level = LearnedLevel(*skill, *player);
    // Only a known active skill can be equipped, or locked out of auto battle.
    const bool isUsable = isActive && level;
    if (isUsable) autoLockToggle->SetOn(Settings::instance->GetInt(AutoLockKey(skill->index)) != 0);
    skillLevel->SetText(Format("Lv.{0}", level.value_or(0)));
    DrawCaption(*skill, *player);
    // On a passive or unlearned skill the button is only a label for its state and takes no taps.
    activeBtn->Get<Widget>()->SetTouchable(isUsable);
}

void UIActiveSkillItem::OnRecvSkillInfo(int index) {
    // The message names one skill, and rows of other skills have nothing to redraw.
    if (index == skillIndex()) SetSkill();
}

// Only the caption depends on the bar, so the rest of the row is left alone. Rows other than the
// changed one need this too, since a skill can be pushed out of its slot by another.
void UIActiveSkillItem::OnRecvSkillSlot() {
    const auto skill = SkillRow(skillIndex());
    const Shared<PlayerData> player = LocalPlayer();
    if (skill && player) DrawCaption(*skill, *player);
}

void UIActiveSkillItem::clickitem() {
    if (UISkill::instance) UISkill::instance->changeActiveSelect(this);
}

void UIActiveSkillItem::OnChangeSkillLock(bool val) {
    const Shared<PlayerData> player = LocalPlayer();
    const auto* known = player ? player->ActiveSkillList.Find(skillIndex()) : nullptr;
    // A skill that is not in the active list has no record to carry a lock, so nothing is saved
    // for it either.
    if (!known) return;
    // The choice goes to two places: the settings, from which SetSkill restores the toggle, and
    // the live record of the skill.
    Settings::instance->SetInt(AutoLockKey(skillIndex()), val ? 1 : 0);
    (*known)->autoLock = val;
}

void UIActiveSkillItem::DrawCaption(const XML_Skill& skill, const PlayerData& player) {
    const auto [text, sprite] = CaptionOf(skill, player);
    activeBtnLabel->SetText(text);
    activeBtn->Get<Sprite>()->SetSprite(sprite);
}

void UIActiveSkillItem::DrawAsPutOn() {
    const auto [text, sprite] = EquipCaption(false);
    activeBtnLabel->SetText(text);
    activeBtn->Get<Sprite>()->SetSprite(sprite);
}

// --- The screen ---

HALCYRA_COMPONENT(UISkill);

void UISkill::Describe(Type<UISkill>& type) {
    type.Base<TouchEffects<>>();
    type.Field("skillName", &UISkill::skillName);
    type.Field("skillInsertLevel", &UISkill::skillInsertLevel);
    type.Field("skillIcon", &UISkill::skillIcon);
    type.Field("curSkillLevel", &UISkill::curSkillLevel);
    type.Field("curSkillDesc", &UISkill::curSkillDesc);
    type.Field("nextSkillLevel", &UISkill::nextSkillLevel);
    type.Field("nextSkillDesc", &UISkill::nextSkillDesc);
    type.Field("nextArrow", &UISkill::nextArrow);
    type.Field("skillUP_Con", &UISkill::skillUP_Con);
    type.Field("skillUP_Money", &UISkill::skillUP_Money);
    type.Field("skillUPBtn", &UISkill::skillUPBtn);
    type.Field("skillUPLabel", &UISkill::skillUPLabel);
    type.Field("costValueLabel", &UISkill::costValueLabel);
    type.Field("currentSkillPoint", &UISkill::currentSkillPoint);
    type.Field("activeRoot", &UISkill::activeRoot);
    type.Field("passiveRoot", &UISkill::passiveRoot);
    type.Field("skillTabs", &UISkill::skillTabs);
    type.Field("arrSkillSlot", &UISkill::arrSkillSlot);
    type.Field("equipEffect", &UISkill::equipEffect);
    type.Field("effectObj", &UISkill::effectObj);
    type.Field("EffectLabelTweenPos", &UISkill::EffectLabelTweenPos);
    type.Field("InitPopupObj", &UISkill::InitPopupObj);
    type.Field("InitQuestionLabel", &UISkill::InitQuestionLabel);
    type.Field("SpCountLabel", &UISkill::SpCountLabel);
    type.Field("CostLabel", &UISkill::CostLabel);
    type.Method("OnRecvSkillInfo", &UISkill::OnRecvSkillInfo);
    type.Method("OnRecvSkillSlot", &UISkill::OnRecvSkillSlot);
    type.Method("changeSkillTab", &UISkill::changeSkillTab);
    type.Method("OnClickSkillUp", &UISkill::OnClickSkillUp);
    type.Method("OpenInitPopup", &UISkill::OpenInitPopup);
    type.Method("SkillInit", &UISkill::SkillInit);
    type.Method("CloseInitPopup", &UISkill::CloseInitPopup);
    type.Method("GotoShop", &UISkill::GotoShop);
    type.Method("ClickBackBtn", &UISkill::ClickBackBtn);
    type.Method("OnClose", &UISkill::OnClose);
    type.Method("BtnEffectTab", &UISkill::BtnEffectTab);
}

void UISkill::OnCreate() {
    instance = this;
    CommonUtil::AddSendMSGObject(Messages::OnRecvSkillInfo, &GetNode());
}

void UISkill::OnShow() {
    // While the flag is set, another show returns at once and keeps the rows, the tab and the
    // selection.
    if (isShown_) return;
    isShown_ = true;
    effectObj->SetActive(false);
    activeRows.Clear();
    // The tabs are all active while the lists are filled and are put out again afterwards, before
    // one is chosen.
    for (const Ref<UITabBase>& tab : skillTabs) tab->Active();
    _SetMySkillList();
    OnRecvSkillPoint();
    CloseInitPopup();
    for (const Ref<UITabBase>& tab : skillTabs) tab->NonActive();
    // No tab has the number -1, so the call below starts from no tab chosen. It also selects the
    // first active skill and thereby fills the panel.
    currTab = -1;
    changeSkillTab(std::to_string(kActiveTab));
    if (GuideIsOpen(kSkillGuide) && UIGameMenu::instance) UIGameMenu::instance->OpenIngameTutorial(kSkillGuide);
    OnRecvSkillSlot();
}

void UISkill::OnDestroy() {
    if (UIGame::instance) UIGame::instance->SkillCheck(false);
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvSkillInfo, &GetNode());
}

// --- Redrawing ---

void UISkill::OnRecvSkillInfo(int index) {
    // Once a skill is selected, news of any other skill redraws the selected one instead of moving
    // the panel. The redraw is still of use, since raising another skill can change the points or
    // a prerequisite that this one depends on.
    if (_selectSkillIndex != 0 && index != _selectSkillIndex) index = _selectSkillIndex;
    const auto skill = SkillRow(index);
    if (skill) DrawDetail(*skill);
}

void UISkill::OnRecvSkillPoint() {
    currentSkillPoint->SetText(Format("{0:D}", MySkillPoints()));
    // The conditions of the selected skill are coloured and checked against the points, so the
    // panel has to follow a new count.
    if (_selectSkillIndex != 0) OnRecvSkillInfo(_selectSkillIndex);
}

void UISkill::OnRecvSkillSlot() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // Slot i of the bar shows entry i of the player's list; the shorter of the two ends the loop.
    // An entry of 0 is an empty slot.
    for (size_t i = 0; i < player->UseSkillList.size() && i < arrSkillSlot.size(); ++i) {
        arrSkillSlot[i]->SetSkillIndex(player->UseSkillList[i]);
    }
}

// --- Taps ---

void UISkill::changeSkillTab(const std::string& name) {
    // A name that is no number stands for the current tab.
    const int tab = ParseNumber<int>(name).value_or(currTab);
    // Checked before the switch, so a player below level 5 gets the message and stays on the tab
    // already shown.
    if (tab == kPassiveTab && currTab != kPassiveTab && MyCharacter::Level() < kPassiveTabLevel) {
        const std::string text = ReplaceAll(CommonUtil::GetSystemStr(kLevelGateText), "#n", "\n");
        UIMessageBox_NonBtn::Open(ReplaceAll(text, "{0}", std::to_string(kPassiveTabLevel)), kToastSeconds);
        return;
    }
    if (!SwitchTab(skillTabs, currTab, tab)) return;
    // A choice of slot left open from the old tab would still equip its skill on the next tap of a
    // slot, so it ends here.
    CloseSlotChoice();
    EndLevelUpFeedback();
    if (tab == kPassiveTab && GuideIsOpen(kPassiveGuide) && UIGameMenu::instance) {
        UIGameMenu::instance->OpenIngameTutorial(kPassiveGuide);
    }
    const bool isActiveTab = tab == kActiveTab;
    (isActiveTab ? activeRoot : passiveRoot)->RepositionAndRewind();
    const RowList<UIActiveSkillItem>& rows = isActiveTab ? activeRows : passiveRows;
    // The marks are cleared on all rows of the tab, and then its first row is selected, so that
    // the panel does not go on showing a skill of the other list.
    for (const Ref<UIActiveSkillItem>& row : rows) row->selectObj->SetActive(false);
    if (!rows.empty()) changeActiveSelect(rows[0]);
}

void UISkill::changeActiveSelect(Ref<UIActiveSkillItem> item) {
    if (!item) return;
    // Compared before the index below is overwritten; tapping the same row again lets its stamp
    // play on.
    if (item->skillIndex() != _selectSkillIndex) EndLevelUpFeedback();
    // Set before the redraw, because OnRecvSkillInfo replaces any index that differs from the
    // selected one.
    _selectSkillIndex = item->skillIndex();
    OnRecvSkillInfo(_selectSkillIndex);
    // The old mark goes out before the new one is lit, so selecting the same row twice leaves it
    // marked.
    if (selectItem) selectItem->selectObj->SetActive(false);
    selectItem = item;
    item->selectObj->SetActive(true);
}

void UISkill::OnClickSkillUp() {
    // The text is the one gathered by the last DrawDetail, with a line for each unmet condition;
    // it is shown in place of sending a request.
    if (!warninMsg.empty()) return UIMessageBox_NonBtn::Open(warninMsg, kToastSeconds);
    const Shared<PlayerData> player = LocalPlayer();
    const auto skill = SkillRow(_selectSkillIndex);
    if (!player || !skill) return;
    // The table has one row for each level, so the row count is the top level. With 10 rows a
    // passive skill at 9 asks for 10, and one at 10 gets the warning.
    const int rows = static_cast<int>(skill->Levels().size());
    int target = 0;
    if (skill->_default == XML_Skill::kPassive) {
        const int* level = player->PassiveSkillList.Find(skill->index);
        target = level ? *level + 1 : 1;
        if (target > rows) return CommonUtil::OpenWarningMsg(kTopLevelText);
    } else if (skill->_default == XML_Skill::kActive) {
        const auto* known = player->ActiveSkillList.Find(skill->index);
        // An active skill is not learned from here: one that the player lacks is left without a
        // request.
        if (!known) return;
        if ((*known)->level >= rows) return CommonUtil::OpenWarningMsg(kTopLevelText);
        target = (*known)->level + 1;
    } else {
        return;
    }
    // The request names the level wanted, not a step. The player's lists are not changed here, and
    // the feedback starts without waiting for an answer.
    Network_Send::instance->C2G_SKILL_LEARN(_selectSkillIndex, target);
    PlayLevelUpFeedback();
}

void UISkill::OpenInitPopup() {
    const Shared<PlayerData> player = LocalPlayer();
    const auto skill = SkillRow(_selectSkillIndex);
    const auto* active = player && skill ? player->ActiveSkillList.Find(skill->index) : nullptr;
    const int* passive = player && skill ? player->PassiveSkillList.Find(skill->index) : nullptr;
    // A skill in neither list has no levels to give back. The test also covers a missing player or
    // table row, so the code below can use both.
    if (!active && !passive) {
        CloseInitPopup();
        return CommonUtil::OpenWarningMsg(kNothingToResetText);
    }
    UIGameMenu::PushPopup(InitPopupObj);
    InitPopupObj->SetActive(true);
    const auto constant = GetTable<XML_GameData_Table>()->FindConstant("gct_general_1");
    // Without the constant the popup shows a cost of 0.
    const int perLevel = constant ? constant->value[0] : 0;
    const int level = active ? (*active)->level : *passive;
    // An active skill at its first level has nothing above what it keeps, so the popup just opened
    // is put away again.
    if (active && level == 1) return CloseInitPopup();
    // An active skill falls back to its first level, which came with the class and cost nothing; a passive one is
    // forgotten. Only the levels above what is kept give their points back.
    const int kept = active ? 1 : 0;
    const int levels = level - kept;
    int points = 0;
    for (const XML_Level_Info& row : skill->Levels()) {
        // For level 4 an active skill adds up the points of rows 2, 3 and 4, and a passive one
        // those of rows 1 to 4.
        if (row.level > kept && row.level <= level) points += row.cond_skill_point_for_learn;
    }
    InitQuestionLabel->SetText(Format("[Lv.{0} {1}] 을 초기화 하시겠습니까?", level, skill->name_string));
    SpCountLabel->SetText(Format("{0:N0}", points));
    CostLabel->SetText(Format("{0:N0}", levels * perLevel));
}

// The price asked here is the server's, which differs from the figure that the popup shows.
void UISkill::SkillInit() {
    const Shared<PlayerData> player = LocalPlayer();
    const auto skill = SkillRow(_selectSkillIndex);
    if (!player || !skill) return;
    const auto* active = player->ActiveSkillList.Find(skill->index);
    const int* passive = player->PassiveSkillList.Find(skill->index);
    const int level = active ? (*active)->level : passive ? *passive : 0;
    // An active skill at level 5 costs 5 * 4 = 20 and a passive one 5 * 5 = 25. The product is
    // taken in 64 bits, so it cannot overflow an int.
    const int64_t cost = active ? int64_t{level} * (level - 1) : int64_t{level} * level;
    // std::cmp_less compares by value even if the two sides differ in signedness, where a plain
    // comparison could turn a negative number into a huge one.
    if (std::cmp_less(MyCharacter::Money(IMT_DIAMOND_RED), cost)) return CommonUtil::OpenWarningMsg(kNoDiamondsText);
    Network_Send::instance->C2G_SKILL_INIT(_selectSkillIndex);
    CloseInitPopup();
}

void UISkill::CloseInitPopup() {
    InitPopupObj->SetActive(false);
}

void UISkill::GotoShop() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
}

void UISkill::ClickBackBtn() {
    if (UIGameMenu::instance) UIGameMenu::instance->Goto_BackMenu();
}

void UISkill::OnClose() {
    if (UIGameMenu::instance) UIGameMenu::instance->CloseMenu(UI_TYPE::SKILL);
}

void UISkill::BtnEffectTab(Ref<Node> obj) {
    PlayTabEffect(obj, {0, 31, 0}, {0.8f, 1, 1}, kOne);
}

void UISkill::OnClickEquipSkill(Ref<UIActiveSkillItem> item) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !item) return;
    const int skill = item->skillIndex();
    // The same button works both ways: a skill already on the bar is taken off at once, and any
    // other waits for the tap on a slot.
    if (player->isEquipSkill(skill)) {
        const auto slot = std::ranges::find(player->UseSkillList, skill);
        StartRoutine(RealeaseDirectionRoutine(static_cast<int>(slot - player->UseSkillList.begin())));
        return;
    }
    // The row whose skill waits for a slot is the chosen one, so that the page shows what is being laid.
    if (skill != _selectSkillIndex) changeActiveSelect(item);
    OpenSlotChoice(item);
}

void UISkill::OpenSlotChoice(Ref<UIActiveSkillItem> item) {
    if (!item) return;
    const int skill = item->skillIndex();
    equipEffect->SetActive(true);
    // Kept apart from the selected index, because another row can be selected while the choice is
    // open; the slot still receives the skill whose button was pressed.
    _equipSkillIndex = skill;
    // The handler outlives this call, so it holds the screen by a Ref and tests that before use.
    SetSlotsChoosing(arrSkillSlot, [self = Ref<UISkill>(this)](Ref<Node> btn) {
        if (self) self->OnClickSave(btn);
    });
}

void UISkill::OnClickSave(Ref<Node> btn) {
    if (btn) StartRoutine(EquipDirectionRoutine(btn));
}

// --- Steps ---

void UISkill::_SetMySkillList() {
    // Without a character there is no class to choose the skills by.
    if (!MyCharacter::Exists()) return;
    FillList(activeRows, XML_Skill::kActive);
    FillList(passiveRows, XML_Skill::kPassive);
    activeRoot->RepositionAndRewind();
}

// Rows are named by their skill's index.
void UISkill::FillList(RowList<UIActiveSkillItem>& rows, int kind) {
    const int myClass = MyCharacter::Class();
    std::vector<const XML_Skill*> skills;
    for (const XML_Skill& skill : GetTable<XML_Skill_Table>()->skill) {
        // The rows hold pointers into the skill table, not copies, in the table's own order.
        if (skill.class_type == myClass && skill._default == kind) skills.push_back(&skill);
    }
    const auto draw = [&](UIActiveSkillItem& row, const XML_Skill* skill) {
        row.SetSkillIndex(skill->index);
        const Ref<Widget> button = row.activeBtn->Get<Widget>();
        if (kind == XML_Skill::kActive) {
            button->onClick.Set(&row, [self = Ref<UISkill>(this), item = Ref<UIActiveSkillItem>(&row)] {
                if (self) self->OnClickEquipSkill(item);
            });
        } else {
            // A passive skill cannot be equipped, so its row gets no handler.
            button->onClick.Clear();
        }
    };
    rows.Show(skills, draw, [](const XML_Skill* skill) { return std::to_string(skill->index); });
    (kind == XML_Skill::kActive ? activeRoot : passiveRoot)->Reposition();
}

void UISkill::DrawDetail(const XML_Skill& skill) {
    // Every draw gathers the conditions afresh; a line left from the last skill would block the
    // raise of this one.
    warninMsg.clear();
    const auto [level, isLearned] = LevelOf(skill);
    const auto& rows = skill.Levels();
    const int rowCount = static_cast<int>(rows.size());
    const auto first = RowAt(rows, 0);
    skillName->SetText(skill.name_string);
    if (isLearned) {
        skillInsertLevel->SetText("");
        skillUPLabel->SetText("레벨업");
    } else if (first) {
        // Red marks what the player lacks: at level 8, a first row that asks for level 10 is red,
        // and one that asks for 8 is blue.
        const char* levelColor = MyCharacter::Level() < first->cond_player_level_for_learn ? kRed : kBlue;
        const char* pointColor = MySkillPoints() < first->cond_skill_point_for_learn ? kRed : kGreen;
        skillInsertLevel->SetText(Format("{0}습득레벨{1}[-] {2}스킬포인트: {3}[-]", levelColor,
                                         first->cond_player_level_for_learn, pointColor,
                                         first->cond_skill_point_for_learn));
        skillUPLabel->SetText("습득");
    }
    skillUPBtn->SetActive(true);
    skillIcon->SetSprite(skill.icon_name);
    curSkillLevel->SetText(Format("Lv. {0:D}", level));
    // Rows count from 0 and levels from 1, so the current level stands one place lower. For a
    // skill not yet learned LevelOf gives 1, and the panel describes its first level.
    const auto current = RowAt(rows, level - 1);
    curSkillDesc->SetText(EffectText(current));
    costValueLabel->SetText(current && current->spend_value != 0
                                ? "소모마나: " + CommonUtil::ConvertValueStringFormat(current->spend_value)
                                : "");
    int gold = 0;
    if (skill._default == XML_Skill::kActive) {
        const CharacterStatus* status = MyCharacter::Status();
        // The reduction is in ten-thousandths and turned negative, so that adding it shortens the
        // time. A value of 2500 gives -0.25, which brings 10 seconds to 7.5; the label cuts that
        // to 7.
        const float decrease = static_cast<float>(status ? status->skill_cooltime_dec() : 0) / -10000.0f;
        const float coolTime = static_cast<float>(skill.cool_time) + static_cast<float>(skill.cool_time) * decrease;
        // Takes the place of the learning conditions written above, which therefore stay visible
        // only for skills of another kind.
        skillInsertLevel->SetText(Format("쿨타임 {0:D}초", static_cast<int>(coolTime)));
        // At the top level the comma expression clears the next level's part and yields a price of
        // 0.
        gold = level < rowCount ? DrawNextLevel(skill, level) : (ClearNextLevel(), 0);
    } else if (skill._default == XML_Skill::kPassive && isLearned) {
        gold = level < rowCount ? DrawNextLevel(skill, level) : (ClearNextLevel(), 0);
    } else if (skill._default == XML_Skill::kPassive) {
        gold = DrawFirstLearn(skill);
    }
    skillUP_Money->SetText(CommonUtil::ConvertValueStringFormat(gold));
}

// Returns the gold price of the next level and adds each unmet condition to the warnings. The
// caller must make sure that `level` is below the row count, since the next row is read without a
// test.
int UISkill::DrawNextLevel(const XML_Skill& skill, int level) {
    // The level counts from 1, so used as a position it already points at the following one: level
    // 3 reads the fourth row, which is level 4.
    const auto next = RowAt(skill.Levels(), level);
    nextArrow->SetActive(true);
    nextSkillLevel->SetText(Format("Lv. {0:D}", level + 1));
    nextSkillDesc->SetText(EffectText(next));
    // With no character there is nothing to compare the conditions with, so only the price is
    // given.
    if (!MyCharacter::Exists()) return next->cond_gold_for_learn;
    skillUPBtn->SetActive(true);
    const bool lacksLevel = MyCharacter::Level() < next->cond_player_level_for_learn;
    const bool lacksPoints = MySkillPoints() < next->cond_skill_point_for_learn;
    skillUP_Con->SetText(Format("{0}강화조건[-] {1}레벨:{2:D}[-]  {3}스킬포인트:{4:D}[-]", kGreen,
                                lacksLevel ? kRed : kBlue, next->cond_player_level_for_learn,
                                lacksPoints ? kRed : kGreen, next->cond_skill_point_for_learn));
    // The conditions are tested one by one rather than as alternatives, so the message names all
    // that are missing.
    if (lacksLevel) Warn(kLevelText);
    if (lacksPoints) Warn(kSkillPointText);
    if (std::cmp_less(MyCharacter::Money(IMT_GOLD), next->cond_gold_for_learn)) Warn(kGoldText);
    return next->cond_gold_for_learn;
}

// The second child of a skill asks for the first child at level 10.
int UISkill::DrawFirstLearn(const XML_Skill& skill) {
    const auto first = RowAt(skill.Levels(), 0);
    // The panel already describes level 1 as the current one, so there is no next level to point
    // to.
    nextArrow->SetActive(false);
    nextSkillLevel->SetText("");
    nextSkillDesc->SetText("");
    skillUP_Con->SetText("");
    skillUPBtn->SetActive(true);
    const int gold = first ? first->cond_gold_for_learn : 0;
    const auto parent = skill.parent_skill_index != 0 ? SkillRow(skill.parent_skill_index) : nullptr;
    if (parent && parent->child_skill_index_2 == skill.index && LocalPlayer()) {
        const int* sibling = LocalPlayer()->PassiveSkillList.Find(parent->child_skill_index_1);
        // A first child that was never learned counts as level 0. At 9 it still blocks the second
        // child, at 10 it no longer does.
        if ((sibling ? *sibling : 0) < kPrerequisiteLevel) {
            const auto siblingRow = SkillRow(parent->child_skill_index_1);
            warninMsg += CommonUtil::GetSystemStr(kPrerequisiteText, siblingRow ? siblingRow->name_string : "") + "\n";
        }
    }
    if (first && MyCharacter::Level() < first->cond_player_level_for_learn) Warn(kLevelText);
    if (first && MySkillPoints() < first->cond_skill_point_for_learn) Warn(kSkillPointText);
    if (std::cmp_less(MyCharacter::Money(IMT_GOLD), gold)) Warn(kGoldText);
    return gold;
}

// Used at the top level: with the raise button hidden as well, the panel offers no further step.
void UISkill::ClearNextLevel() {
    nextSkillLevel->SetText("");
    nextSkillDesc->SetText("");
    skillUP_Con->SetText("");
    skillUPBtn->SetActive(false);
    nextArrow->SetActive(false);
}

void UISkill::Warn(int text) {
    warninMsg += CommonUtil::GetSystemStr(text) + "\n";
}

void UISkill::PlayLevelUpFeedback() {
    effectObj->SetActive(true);
    EffectLabelTweenPos->SetActive(true);
    // Restarted explicitly, so that a second raise plays from the beginning even while the first
    // stamp is still showing.
    RestartTweens(effectObj);
    RestartTweens(EffectLabelTweenPos);
}

// The stamp speaks of the skill that was raised: it goes with that skill from the panel.
void UISkill::EndLevelUpFeedback() {
    effectObj->SetActive(false);
}

// Undoes OpenSlotChoice. The waiting skill's index may stay, since without handlers no slot can
// use it.
void UISkill::CloseSlotChoice() {
    equipEffect->SetActive(false);
    SetSlotsChoosing(arrSkillSlot, nullptr);
}

// Gives the level to display and whether it was really learned; the flag is needed because an
// unlearned skill also comes back as level 1.
std::pair<int, bool> UISkill::LevelOf(const XML_Skill& skill) const {
    const Shared<PlayerData> player = LocalPlayer();
    const bool isListed = skill._default == XML_Skill::kActive || skill._default == XML_Skill::kPassive;
    const std::optional<int> level = player && isListed ? LearnedLevel(skill, *player) : std::nullopt;
    return {level.value_or(1), level.has_value()};
}

// A skill stands in one slot only: choosing another slot takes it out of the old one.
Routine UISkill::EquipDirectionRoutine(Ref<Node> btn) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!btn || !player) co_return;
    equipEffect->SetActive(false);
    Ref<UISkillSlot> chosen;
    // One pass does both the placing and the removal. With slots 7, 0, 9, 0 and skill 7 put on the
    // third, the list becomes 0, 0, 7, 0: the old place is emptied and 9 drops off the bar.
    for (size_t i = 0; i < arrSkillSlot.size() && i < player->UseSkillList.size(); ++i) {
        if (&arrSkillSlot[i]->GetNode() == btn.Get()) {
            player->UseSkillList[i] = _equipSkillIndex;
            chosen = arrSkillSlot[i];
        } else if (player->UseSkillList[i] == _equipSkillIndex) {
            player->UseSkillList[i] = 0;
        }
    }
    SetSlotsChoosing(arrSkillSlot, nullptr);
    // Saved and announced before the wait below, so the new bar does not depend on the animation
    // running to its end.
    HalcyraManager::SaveUsedSkill();
    CommonUtil::SendMSG(Messages::OnRecvSkillSlot);
    if (!chosen) co_return;
    chosen->EquipTween();
    co_await Seconds(TweenSeconds(chosen));
    // The tutorial goes on only after the animation, and only if the tapped node was one of the
    // slots.
    if (UITutorialBase::instance) UITutorialBase::instance->Touch();
}

Routine UISkill::RealeaseDirectionRoutine(int slotnum) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || slotnum < 0 || slotnum >= std::ssize(arrSkillSlot)) co_return;
    const Ref<UISkillSlot> slot = arrSkillSlot[slotnum];
    slot->ReleaseTween();
    // The list is changed and saved at once, but the message that redraws the slots waits until
    // the release animation has had its time; sent earlier, it would redraw the slot in the middle
    // of it.
    player->UseSkillList[slotnum] = 0;
    HalcyraManager::SaveUsedSkill();
    co_await Seconds(TweenSeconds(slot));
    CommonUtil::SendMSG(Messages::OnRecvSkillSlot);
    // The slot's tweens grow the whole button.
    slot->GetNode().SetLocalScale(kOne);
    if (slot->iconSpr) {
        slot->iconSpr->GetNode().SetLocalScale(kOne);
        slot->iconSpr->SetAlpha(1);
    }
}

}  // namespace halcyra
