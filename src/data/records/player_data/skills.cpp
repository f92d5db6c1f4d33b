/*
 * Keeps the player's learned skills, the slots they are used from and their cooldowns.
 * UpdateMySkill and AddToMySkillList both go through Learn, which files a skill as active or
 * passive; passives then write their values straight into PlayerData fields. UpdateSkillCoolTime
 * has to be called regularly, as it drives the timers and also the expiry of attacker marks.
 */
#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/attributes.h"
#include "data/util/word_table.h"
#include "engine/platform/settings.h"
#include "engine/scene/game_time.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

void SetLevel(PlayerData::ActiveSkillInfo& info, const XML_Skill& skill, int level) {
    info.level = level;
    // Both costs are cleared first, so a level without an entry, or one that spends the other
    // resource, keeps no cost from the level before.
    info.mp_spend = 0;
    info.hp_spend = 0;

    const auto entry = skill.getLevelInfo(level);
    if (!entry) {
        LogInfo("XML_Skill_Table({})Find Not Level Info({})", skill.index, level);
    } else if (entry->spend_type == "st_mp") {
        info.mp_spend = entry->spend_value;
    } else if (entry->spend_type == "st_hp") {
        info.hp_spend = entry->spend_value;
    }
}

// The setting's key joins the local player's name and the skill index, so each character has its
// own locks. Without a local player the skill counts as unlocked.
bool IsAutoLocked(int skillIndex) {
    const Shared<PlayerData> local = LocalPlayer();
    return local && Settings::instance->GetInt(Format("AUTO_LOCK_SKILL_{0}{1}", local->szName, skillIndex)) != 0;
}

struct Grant {
    int PlayerData::* field;
    int value;
};

// Granting and removing both use this list, so they touch the same fields. Casting time is scaled
// by ten, 15 becoming 150, and of the attributes only the first is looked at; a word not in
// kFields grants nothing.
std::vector<Grant> GrantsOf(const XML_Passive& passive) {
    static constexpr Word<int PlayerData::*> kFields[] = {
        {"a_target_count_inc", &PlayerData::target_count_inc},
        {"a_double_dmg_prob_by_default_skill", &PlayerData::double_dmg_prob},
        {"a_mp_absorb_by_critical", &PlayerData::mp_absorb_by_critical},
    };
    std::vector<Grant> grants;
    if (passive.casting_time != 0) grants.push_back({&PlayerData::skill_cast_time_decrease, passive.casting_time * 10});
    if (passive.dmg_per != 0) grants.push_back({&PlayerData::guuner_dmg_per, passive.dmg_per});
    if (const auto field = LookUp(kFields, passive.attr_type[0], nullptr)) grants.push_back({field, passive.value[0]});
    return grants;
}

void CountDown(float& seconds) {
    if (seconds > 0) seconds = std::max(0.0f, seconds - Time::Delta());
}

}  // namespace

void PlayerData::UpdateMySkill(int skillIndex, int level) {
    if (level < 1 || skillIndex < 0) return;
    const auto skill = GetTable<XML_Skill_Table>()->Find(skillIndex);
    if (!skill || skill->guardian_skill != 0) return;

    // Learn returns true only for an active skill that was not known yet, so a level-up or a
    // passive takes no slot.
    if (Learn(*skill, level)) PlaceInFreeSlot(skillIndex);
}

void PlayerData::AddToMySkillList(int skillIndex, int level) {
    if (const auto skill = GetTable<XML_Skill_Table>()->Find(skillIndex)) Learn(*skill, level);
}

// A known active skill is updated in place, which keeps its running cooldown and auto lock; just
// the level and the costs change.
bool PlayerData::Learn(const XML_Skill& skill, int level) {
    if (skill._default != XML_Skill::kActive) {
        PassiveSkillList[skill.index] = level;
        GrantPassiveValues(skill.index, level);
        return false;
    }
    if (const auto known = ActiveSkillList.Get(skill.index)) {
        SetLevel(*known, skill, level);
        return false;
    }

    auto info = MakeShared<ActiveSkillInfo>();
    SetLevel(*info, skill, level);
    info->coolTime = static_cast<float>(skill.cool_time);
    info->autoLock = IsAutoLocked(skill.index);
    ActiveSkillList[skill.index] = info;
    return true;
}

void PlayerData::GrantPassiveValues(int skillIndex, int level) {
    for (const XML_Passive& passive : CommonUtil::PassivesOf(skillIndex, level)) {
        // Values are assigned, not added up, so granting a skill again is harmless and the last
        // skill to write a field decides it.
        for (const auto& [field, value] : GrantsOf(passive)) this->*field = value;
    }
}

void PlayerData::RemovePassiveSkill(int skillIndex) {
    if (!PassiveSkillList.Contains(skillIndex)) return;
    for (const XML_Passive& passive : CommonUtil::PassivesOf(skillIndex, PassiveSkillList[skillIndex])) {
        for (const auto& [field, value] : GrantsOf(passive)) this->*field = 0;
    }
    // The skill must leave the list before the loop below, or it would grant its own values again.
    PassiveSkillList.Remove(skillIndex);
    // Another skill may grant one of the same values.
    for (const auto& [index, level] : PassiveSkillList) GrantPassiveValues(index, level);
}

// A 0 in UseSkillList marks a free slot. A skill that already has a slot, or finds none free,
// changes nothing and is not saved.
void PlayerData::PlaceInFreeSlot(int skillIndex) {
    const auto freeSlot = std::ranges::find(UseSkillList, 0);
    if (IsUsedSkill(skillIndex) || freeSlot == UseSkillList.end()) return;

    *freeSlot = skillIndex;
    HalcyraManager::SaveUsedSkill();
    if (UIGamePad::instance) UIGamePad::instance->OnRecvSkillInfo(skillIndex);
}

void PlayerData::ClearMySkill() {
    ActiveSkillList.clear();
    PassiveSkillList.clear();
}

bool PlayerData::IsUsedSkill(int skillIndex) const {
    return std::ranges::find(UseSkillList, skillIndex) != UseSkillList.end();
}

// Slots count from 0 here and from 1 in SetMyUseSkill, so what is stored at slot number 1 is read
// back with 0. Out of range gives 0, the same as an empty slot.
int PlayerData::useSkillBySlot(int slot) const {
    return slot >= 0 && slot < std::ssize(UseSkillList) ? UseSkillList[slot] : 0;
}

void PlayerData::SetMyUseSkill(int slotNumber, int skillIndex) {
    if (slotNumber >= 1 && slotNumber <= std::ssize(UseSkillList)) UseSkillList[slotNumber - 1] = skillIndex;
}

// A skill that is neither active nor the signature one reports level 1, not 0; this includes
// passives.
int PlayerData::GetSkillLevel(int skillIndex) const {
    if (const auto skill = ActiveSkillList.Get(skillIndex)) return skill->level;
    return skillIndex == signature_index ? signature_level : 1;
}

// Each call takes Time::Delta off every timer, so a second call in the same frame would make
// cooldowns run twice as fast.
void PlayerData::UpdateSkillCoolTime() {
    CountDown(partyTelCoolTime);
    for (const auto& [index, skill] : ActiveSkillList) CountDown(skill->time);
    CountDown(currGuardianGlobalCoolTime);
    CountDown(currGuardianGlobalCoolTime2);
    CountDown(currEscapeTime);
    ExpireAttackerMarks();
}

void PlayerData::InitCoolTime() {
    for (const auto& [index, skill] : ActiveSkillList) skill->time = 0;
    currGuardianGlobalCoolTime = 0;
}

}  // namespace halcyra
