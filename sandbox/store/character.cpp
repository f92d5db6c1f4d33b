#include "sandbox/store/character.h"

#include "base/checked.h"

namespace halcyra::sandbox {

void Item::Describe(Type<Item>& type) {
    type.Field("uid", &Item::uid);
    type.Field("index", &Item::index);
    type.Field("count", &Item::count);
    type.Field("inventory", &Item::inventory);
    type.Field("slot", &Item::slot);
    type.Field("bits", &Item::bits);
    type.Field("level", &Item::level);
    type.Field("exp", &Item::exp);
    type.Field("enchant", &Item::enchant);
    type.Field("transcendCount", &Item::transcendCount);
    type.Field("transcendBonus", &Item::transcendBonus);
    type.Numbered("optionCodes{0}", &Item::optionCodes, 0);
    type.Numbered("optionValues{0}", &Item::optionValues, 0);
    type.Field("skill", &Item::skill);
    type.Field("skillLevel", &Item::skillLevel);
    type.Field("skillBonus", &Item::skillBonus);
}

void LearnedSkill::Describe(Type<LearnedSkill>& type) {
    type.Field("index", &LearnedSkill::index);
    type.Field("level", &LearnedSkill::level);
}

void Standing::Describe(Type<Standing>& type) {
    type.Numbered("entries{0}", &Standing::entries, 0);
    type.Field("entriesDay", &Standing::entriesDay);
    type.Field("infinityTowerFloor", &Standing::infinityTowerFloor);
    type.Field("honorTowerFloor", &Standing::honorTowerFloor);
    type.Field("pvpScore", &Standing::pvpScore);
    type.Field("pvpDailyScore", &Standing::pvpDailyScore);
    type.Field("pvpRank", &Standing::pvpRank);
    type.Field("pvpRankTotal", &Standing::pvpRankTotal);
    type.Field("pvpTier", &Standing::pvpTier);
    type.Field("pvpWins", &Standing::pvpWins);
    type.Field("pvpDraws", &Standing::pvpDraws);
    type.Field("pvpLosses", &Standing::pvpLosses);
    type.Field("pvpStreak", &Standing::pvpStreak);
    type.Field("pvpRewardTier", &Standing::pvpRewardTier);
    type.Field("achievementLevel", &Standing::achievementLevel);
    type.Field("achievementExp", &Standing::achievementExp);
    type.Numbered("allClearRewardTaken{0}", &Standing::allClearRewardTaken, 0);
    type.Field("pkMode", &Standing::pkMode);
    type.Field("pkGrade", &Standing::pkGrade);
    type.Field("lostExp", &Standing::lostExp);
    type.Field("guildId", &Standing::guildId);
    type.Field("guildName", &Standing::guildName);
    type.Field("guildMark", &Standing::guildMark);
    type.Field("guildRank", &Standing::guildRank);
    type.Field("guildPenaltyTime", &Standing::guildPenaltyTime);
    type.Field("guildAttendanceDay", &Standing::guildAttendanceDay);
    type.Field("guardian", &Standing::guardian);
    type.Field("guardianLevel", &Standing::guardianLevel);
}

void Character::Describe(Type<Character>& type) {
    type.Field("pid", &Character::pid);
    type.Field("userNumber", &Character::userNumber);
    type.Field("name", &Character::name);
    type.Field("admin", &Character::admin);
    type.Field("realm", &Character::realm);
    type.Field("race", &Character::race);
    type.Field("gender", &Character::gender);
    type.Field("pcClass", &Character::pcClass);
    type.Field("shape", &Character::shape);
    type.Field("tutorial", &Character::tutorial);
    type.Field("level", &Character::level);
    type.Field("exp", &Character::exp);
    type.Field("skillPoints", &Character::skillPoints);
    type.Field("map", &Character::map);
    type.Field("isDead", &Character::isDead);
    type.Field("position", &Character::position);
    type.Field("facing", &Character::facing);
    type.Field("lastLogin", &Character::lastLogin);
    type.Field("extraBagSlots", &Character::extraBagSlots);
    type.Field("items", &Character::items);
    type.Field("skills", &Character::skills);
    type.Field("standing", &Character::standing);
}

std::vector<Item> Character::WornItems() const {
    std::vector<Item> worn = items;
    std::erase_if(worn, [](const Item& item) { return item.inventory != IT_WEAR; });
    return worn;
}

int Character::SkillLevel(int skillIndex) const {
    const auto learned = FindRow(skills, &LearnedSkill::index, skillIndex);
    return learned ? learned->level : 0;
}

}  // namespace halcyra::sandbox
