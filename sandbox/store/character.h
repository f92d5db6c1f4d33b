// What the sandbox keeps of a character between launches.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/item_codes.h"
#include "sandbox/store/records.h"

namespace halcyra::sandbox {

struct Item {
    static constexpr int kOptionCount = 5;

    int64_t uid = 0;
    int index = 0;
    int count = 1;
    int inventory = IT_BASE;
    // In the bag from 1; a SLOT_NUMBER when worn.
    int slot = 0;
    // ITEM_BIT flags.
    int bits = 0;
    int level = 1;
    int exp = 0;
    int enchant = 0;
    int transcendCount = 0;
    int transcendBonus = 0;
    std::array<int, kOptionCount> optionCodes{};
    std::array<int, kOptionCount> optionValues{};
    int skill = 0;
    int skillLevel = 0;
    int skillBonus = 0;

    static void Describe(Type<Item>& type);
};

struct LearnedSkill {
    int index = 0;
    int level = 1;

    static void Describe(Type<LearnedSkill>& type);
};

// The numbers of several features that the attribute packet carries. Each feature keeps its own up to date.
struct Standing {
    // Uses so far, in the order of the packet.
    enum Entry {
        Gold,
        GoldResets,
        Exp,
        ExpResets,
        Day,
        DayResets,
        Equip,
        EquipResets,
        Raid,
        InfinityTower,
        HonorTower,
        Arena,
        Shadow,
        Elite,
        kEntryCount,
    };

    std::array<int, kEntryCount> entries{};
    std::string entriesDay;  // the server's day that the entries count in
    int infinityTowerFloor = 0;
    int honorTowerFloor = 0;
    int pvpScore = 0;
    int pvpDailyScore = 0;
    int pvpRank = 0;
    int pvpRankTotal = 0;
    int pvpTier = 0;
    int pvpWins = 0;
    int pvpDraws = 0;
    int pvpLosses = 0;
    int pvpStreak = 0;
    int pvpRewardTier = 0;
    int achievementLevel = 1;
    int achievementExp = 0;
    // Daily, weekly, monthly.
    std::array<int, 3> allClearRewardTaken{};
    int pkMode = 0;
    int pkGrade = 1;
    int lostExp = 0;
    int guildId = 0;
    std::string guildName;
    int guildMark = 0;
    int guildRank = 0;
    int64_t guildPenaltyTime = 0;
    std::string guildAttendanceDay;  // the server's day of the last guild attendance, in whichever guild
    int guardian = 0;
    int guardianLevel = 0;

    static void Describe(Type<Standing>& type);
};

struct Character {
    int pid = 0;
    int userNumber = 0;
    std::string name;
    int admin = 0;
    int realm = 0;
    int race = 0;
    int gender = 0;
    int pcClass = 0;
    int shape = 0;
    // 0 until the character first enters the world: a new character has the intro ahead of it.
    int tutorial = 0;
    int level = 1;
    int exp = 0;
    int skillPoints = 0;
    // The last place outside an instance.
    int map = 0;
    // A character that left dead comes back dead where it fell, and its death is not paid again.
    bool isDead = false;
    Vec3 position{0};
    float facing = 0;
    int64_t lastLogin = 0;
    int extraBagSlots = 0;
    // Currencies too. A pointer into the list lasts until an item is added or removed.
    std::vector<Item> items;
    std::vector<LearnedSkill> skills;
    Standing standing;
    // Whatever else a feature keeps: character.records.Get<Mailbox>().
    Records records;

    std::vector<Item> WornItems() const;
    // 0 when it is not learned.
    int SkillLevel(int skillIndex) const;

    static void Describe(Type<Character>& type);
};

}  // namespace halcyra::sandbox
