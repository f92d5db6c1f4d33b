/*
 * Runs the action pad's buttons: it binds skills, guardian skills and potions to their slots,
 * starts attacks, and marks the button that auto battle has used. Creation publishes the instance
 * and registers for skill messages, OnStart then fills the slots, and showing the pad binds the
 * guardian's skill again. The OnRecv methods read the local player's current data instead of
 * taking it from arguments, so calling them again brings the slots up to date.
 */
#include "ui/hud/controls/ui_game_pad.h"

#include "base/format.h"
#include "characters/char_animator.h"
#include "data/records/guardian_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/message_names.h"
#include "engine/scene/game_time.h"
#include "engine/ui/tween.h"
#include "modes/tutorial/tutorial_manager.h"
#include "presentation/options/option_manager.h"
#include "ui/hud/controls/ui_potion_slot.h"
#include "ui/hud/controls/ui_press_button.h"
#include "ui/hud/controls/ui_skill_slot.h"
#include "ui/hud/hud_helpers.h"
#include "ui/screens/guardians/ui_guardian_slot.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr size_t kHpSlot = 0;
constexpr size_t kMpSlot = 2;
// By the player's option; a higher option switches the rule off.
constexpr std::array kPotionThresholds{0.3f, 0.5f, 0.7f, 0.9f};

constexpr int kTutorialGuardian = 85;
constexpr int kTutorialGuardianSkill = 1066;

// By class. The pressed look has the next number.
constexpr std::array kAttackSprites{1, 5, 3, 7, 9};

struct SpritePair {
    const char* stem;
    int number;
};

// A transformation takes precedence over the class, and the chariot over the catapult. A class
// outside the table gets number 1, so there is a sprite name for any value.
SpritePair AttackSprites(const PlayerData& player) {
    const Shared<ObjectData> object = player.objectData;
    if (object && object->HasBuffState(BSF_TRANSFORM_CHARIOT)) return {"chariot_attack", 1};
    if (object && object->HasBuffState(BSF_TRANSFORM_CARAPULT)) return {"catapult_attack", 1};
    const int pcClass = player.charType.byClass;
    return {"main_attack", InRange(kAttackSprites, pcClass) ? kAttackSprites[pcClass] : 1};
}

// Tells whether the share left is at or below the chosen threshold. With option 1 the threshold is
// 0.5, so 450 of 1000 calls for a potion and 600 does not. The check of the maximum prevents a
// division by zero, and the casts keep the fraction that an integer division would drop.
bool NeedsPotion(int current, int maximum, OptionManager::SYSTEMOPTIONINFO option) {
    const int choice = OptionManager::instance->GetSystemOption(option);
    if (maximum <= 0 || !InRange(kPotionThresholds, choice)) return false;
    return static_cast<float>(current) / static_cast<float>(maximum) <= kPotionThresholds[choice];
}

// The player has no record of a guardian's skill, so its button gets one from the table.
void BindGuardianSkill(UISkillSlot& button, int skillIndex) {
    // The index is set before the lookups, so a skill without a table row or level info still
    // leaves its index on the button, but gets no new skill info.
    button.SetSkillIndex(skillIndex);
    const Row<XML_Skill> skill = GetTable<XML_Skill_Table>()->Find(skillIndex);
    if (!skill) return;
    const Row<XML_Level_Info> level = skill->getLevelInfo(1);
    if (!level) return LogInfo("XML_Skill_Table({0})Find Not Level Info({0})", skillIndex);

    const auto info = MakeShared<PlayerData::ActiveSkillInfo>();
    info->level = 1;
    info->coolTime = static_cast<float>(skill->cool_time);
    // The spend type decides which of the two costs is filled in; with any other type neither is
    // set here.
    if (level->spend_type == "st_mp") info->mp_spend = level->spend_value;
    if (level->spend_type == "st_hp") info->hp_spend = level->spend_value;
    button.SetSkillInfo(info);
}

}  // namespace

HALCYRA_COMPONENT(UIGamePad);

void UIGamePad::Describe(Type<UIGamePad>& type) {
    type.Base<FullScreen>();
    type.Field("attckBtn", &UIGamePad::attckBtn);
    type.Field("skillSlot", &UIGamePad::skillSlot);
    type.Field("potionSlot", &UIGamePad::potionSlot);
    type.Field("guardianSlot", &UIGamePad::guardianSlot);
    type.Field("guardianSlot2", &UIGamePad::guardianSlot2);
    type.Field("uiguardianSlot", &UIGamePad::uiguardianSlot).Optional();
    type.Field("guardianSlotEffect", &UIGamePad::guardianSlotEffect);
    type.Field("autoClickEffect", &UIGamePad::autoClickEffect);
    type.Field("autoclickeffectDelayTime", &UIGamePad::autoclickeffectDelayTime);
    type.Field("ZoomDelta", &UIGamePad::ZoomDelta);
    type.Field("MinZoom", &UIGamePad::MinZoom);
    type.Method("ClickAttack", &UIGamePad::ClickAttack);
    type.Method("OnRecvSkillInfo", &UIGamePad::OnRecvSkillInfo);
    type.Method("OnRecvSkillSlot", &UIGamePad::OnRecvSkillSlot);
}

void UIGamePad::OnCreate() {
    instance = this;
    guardianSlotEffect->SetActive(false);
    // The node is registered under the message's name, and Describe exposes the handler as a
    // method of that name.
    CommonUtil::AddSendMSGObject(Messages::OnRecvSkillInfo, GetNode());
}

// Here the slots have set themselves up.
void UIGamePad::OnStart() {
    OnRecvPosionSlotHP();
    OnRecvPosionSlotMP();
    OnRecvSkillSlot();
    setAttackBtnSpr();
}

void UIGamePad::OnShow() {
    FullScreen::OnShow();
    OnRecvChangeGuardian();
}

void UIGamePad::OnHide() {
    ReleasePad();
    EndJoom();
}

void UIGamePad::Update() {
    FullScreen::Update();
    // StartAutoClickEffect does nothing until this has run down to 0.
    if (autoclickeffectDelayTime > 0) autoclickeffectDelayTime -= Time::Delta();
}

void UIGamePad::ClickAttack() {
    const Ref<CharAnimator> controller = LocalController();
    if (!controller || IsSiegeGettingReady()) return;

    const Shared<ObjectData> target = controller->targetData();
    // Monsters and targets without an nPID skip the refusal check, which is meant for attacks on
    // other players.
    const bool isPlayer = target && target->nPID != 0 && !target->isMonster;
    if (const std::optional<int> refusal = isPlayer ? PlayerKillRefusal(*target) : std::nullopt) {
        ChatManager::instance->WarnningSystemMsg(*refusal);
        // A refused target is dropped from all three places where the controller keeps one, and
        // the attack is not started.
        controller->SetTargetData(nullptr);
        controller->SetUserSelectTargetData(nullptr);
        controller->SetCounterTargetData(nullptr);
        return;
    }
    TakeManualControl(*controller);
    controller->OnAttack(false);
}

void UIGamePad::setAttackBtnSpr() {
    if (!LocalPlayer()) return;
    const auto [stem, number] = AttackSprites(*LocalPlayer());
    // The second class in the table has number 5, which gives main_attack5 for the normal look and
    // main_attack6 for hovering and pressing.
    attckBtn->normalSprite = Format("{0}{1}", stem, number);
    attckBtn->hoverSprite = Format("{0}{1}", stem, number + 1);
    attckBtn->pressedSprite = attckBtn->hoverSprite;
}

void UIGamePad::OnRecvSkillInfo(int /*index*/) {
    if (!LocalPlayer()) return;
    for (int slot = 0; slot < std::ssize(skillSlot); ++slot) {
        SetSkillBtn(*skillSlot[slot], LocalPlayer()->useSkillBySlot(slot));
    }
}

void UIGamePad::OnRecvSkillSlot() {
    if (!LocalPlayer()) return;
    for (int slot = 0; slot < std::ssize(skillSlot); ++slot) {
        const int skill = LocalPlayer()->useSkillBySlot(slot);
        // A skill that is missing from the active list is replaced by 0, which SetSkillBtn hands
        // on to the slot.
        SetSkillBtn(*skillSlot[slot], LocalPlayer()->ActiveSkillList.Contains(skill) ? skill : 0);
    }
}

void UIGamePad::SetSkillBtn(UISkillSlot& slot, int skillNum) {
    // An index that the skill table doesn't know becomes 0, so a slot is never given a skill
    // without a row.
    slot.SetSkillIndex(GetTable<XML_Skill_Table>()->Find(skillNum) ? skillNum : 0);
}

void UIGamePad::OnRecvChangeGuardian() {
    if (!LocalPlayer()) return guardianSlotEffect->SetActive(false);
    // Both buttons are cleared before the early returns below, so the skill of a guardian who is
    // gone doesn't stay on either.
    guardianSlot->SetSkillIndex(0);
    guardianSlot2->SetSkillIndex(0);

    const int summoned = LocalPlayer()->guardian_Index();
    const std::optional<size_t> place = FindGuardian(summoned);
    // The test for 0 is needed besides the search, which would also match a slot whose
    // guardianIndex is 0.
    if (summoned == 0 || !place) return;
    // Places 0 to 2 of the row belong to the first button, and those from 3 on to the second.
    UISkillSlot& button = *place < UISkillSlot::kGuardiansPerButton ? *guardianSlot : *guardianSlot2;

    // During the tutorial one fixed guardian gets one fixed skill; for any other the buttons stay
    // cleared.
    if (TutorialManager::instance) {
        if (summoned == kTutorialGuardian) BindGuardianSkill(button, kTutorialGuardianSkill);
        return;
    }
    GuardianData guardian;
    guardian.SetGuardianIndex(summoned);
    button.isTransformBtn = guardian.transform != 0;
    if (guardian.skill_index != 0) BindGuardianSkill(button, guardian.skill_index);
}

void UIGamePad::SetGuardianEffect(int index, bool active) {
    const std::optional<size_t> place = FindGuardian(index);
    if (place) guardianSlotEffect->SetPosition(uiguardianSlot[*place]->GetNode().Position());
    // A guardian who isn't in the row has no position to mark, so the effect goes off even when
    // active is true.
    guardianSlotEffect->SetActive(place && active);
}

void UIGamePad::RefreshGuardianSlot() {
    for (const Ref<UIGuardianSlot>& slot : uiguardianSlot) slot->RefreshGuardianSlot();
}

std::optional<size_t> UIGamePad::FindGuardian(int index) const {
    for (size_t place = 0; place < uiguardianSlot.size(); ++place) {
        if (uiguardianSlot[place]->guardianIndex() == index) return place;
    }
    return std::nullopt;
}

void UIGamePad::OnRecvPosionSlotHP() {
    if (LocalPlayer()) AssignPotion(kHpSlot, LocalPlayer()->ActiveHPPotionItem_IID);
}

void UIGamePad::OnRecvPosionSlotMP() {
    if (LocalPlayer()) AssignPotion(kMpSlot, LocalPlayer()->ActiveMPPotionItem_IID);
}

// Puts the same item into two neighbouring slots: a first slot of 2 fills 2 and 3. The row must
// hold both, as at() throws on an index past the end.
void UIGamePad::AssignPotion(size_t firstSlot, int64_t itemID) {
    potionSlot.at(firstSlot)->SetItemID(itemID);
    potionSlot.at(firstSlot + 1)->SetItemID(itemID);
}

void UIGamePad::UpdatePotion() {
    const Shared<ObjectData> player = LocalObject();
    if (!player || player->isDead()) return;
    const CharacterStatus& status = player->status;
    // HP and MP are judged separately, so one call can use both potions. The first slot of each
    // pair does the drinking.
    if (NeedsPotion(status.cur_hp, status.max_hp(), OptionManager::HPPOTIONOPTION))
        potionSlot.at(kHpSlot)->OnAutoClick();
    if (NeedsPotion(status.cur_mp, status.max_mp(), OptionManager::MPPOTIONOPTION))
        potionSlot.at(kMpSlot)->OnAutoClick();
}

void UIGamePad::ClickPadButton(std::string_view name) {
    // The name "00" picks the attack button, and the loop then leaves it alone. Other names are
    // compared with the slots' node names; without a match the effect is neither moved nor
    // started.
    Ref<Node> button = name == "00" ? &attckBtn->GetNode() : nullptr;
    for (const Ref<UISkillSlot>& slot : skillSlot) {
        if (!button && slot->GetNode().Name() == name) button = slot->GetNode();
    }
    if (!button) return;
    autoClickEffect->SetPosition(button->Position());
    StartAutoClickEffect();
}

void UIGamePad::StartAutoClickEffect() {
    if (autoclickeffectDelayTime <= 0) RestartTweens(autoClickEffect);
}

}  // namespace halcyra
