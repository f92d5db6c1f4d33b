// The stat block of a world object: what the server or the tables set, with the client's own buffs on top.
#pragma once

#include <cstdint>
#include <string>

#include "app/game_data_info.h"

namespace halcyra {

// Rates and chances are whole numbers in ten-thousandths.
constexpr int kFullRate = 10000;

// The stats that buffs can change, as the server or a table gave them.
struct BaseStats {
    // Write this together with `max_hp_per`: outside single play max_hp() takes a negative rate
    // back out of the value, so a value paired with a rate from another moment gives a wrong
    // maximum.
    int max_hp = 0;
    int max_hp_per = 0;
    int max_mp = 0;
    int max_mp_per = 0;
    // Holds the value with `physical_dmg_per` already worked in, so the two belong together. With
    // 1200 and a rate of 2000 the getter starts from 1000; with the rate left at 0 it would start
    // from 1200.
    int physical_dmg = 0;
    int physical_dmg_per = 0;
    int magic_dmg = 0;
    int magic_dmg_per = 0;
    // Defence is paired with its rate in the same way as attack, for the physical and the magic
    // kind alike.
    int physical_ac = 0;
    int physical_ac_per = 0;
    int magic_ac = 0;
    int magic_ac_per = 0;
    int mp_reduced_per = 0;
    int hp_absorb = 0;
    int mp_absorb = 0;
    int reflection_damage_per = 0;
    // Starts at the full rate and not at 0, so a status that has not been filled yet reads as 100%
    // speed.
    int move_speed = kFullRate;
    int attack_speed = 0;
    int dmg_all_per = 0;
    int dmg_all_reduced_per = 0;
    int dmg_disregard = 0;
    int dmg_fixed_decrease = 0;
    int critical_prob = 0;
    int critical_prob_per = 0;
    int critical_prob_resist = 0;
    int critical_prob_resist_per = 0;
    int critical_dmg = 0;
    int critical_dmg_resist = 0;
    int penetrate = 0;
    int resilience = 0;
    int accuracy = 0;
    int accuracy_per = 0;
    int dodge = 0;
    int dodge_per = 0;
    int hp_recovery = 0;
    int mp_recovery = 0;
    int stun_resist = 0;
    int slow_resist = 0;
    int gold_inc = 0;
    int exp_inc = 0;
    int skill_cooltime_dec = 0;
};

// What the buffs of single mode add to each of those stats. Only the attribute rules write here.
struct BuffStats {
    int max_hp_add = 0;
    int max_hp_per_add = 0;
    int max_mp_add = 0;
    int max_mp_per_add = 0;
    // Flat points join after the server's rate has been taken out and before the combined rate is
    // applied, so the rates raise them too. The flat points of magic damage and of both defences
    // work alike.
    int physical_dmg_add = 0;
    // Added to the server's rate before multiplying, so 500 here means five percentage points
    // more.
    int physical_dmg_per_add = 0;
    int magic_dmg_add = 0;
    int magic_dmg_per_add = 0;
    int physical_ac_add = 0;
    int physical_ac_per_add = 0;
    int magic_ac_add = 0;
    int magic_ac_per_add = 0;
    int mp_reduced_per_add = 0;
    int hp_absorb_add = 0;
    int mp_absorb_add = 0;
    int reflection_damage_per_add = 0;
    int move_speed_add = 0;
    int attack_speed_add = 0;
    int dmg_all_per_add = 0;
    int dmg_all_reduced_per_add = 0;
    int dmg_disregard_add = 0;
    int dmg_fixed_decrease_add = 0;
    int critical_prob_add = 0;
    int critical_prob_per_add = 0;
    int critical_prob_resist_add = 0;
    int critical_prob_resist_per_add = 0;
    int critical_dmg_add = 0;
    int critical_dmg_resist_add = 0;
    int penetrate_add = 0;
    int resilience_add = 0;
    int accuracy_add = 0;
    int accuracy_per_add = 0;
    int dodge_add = 0;
    int dodge_per_add = 0;
    int hp_recovery_add = 0;
    int mp_recovery_add = 0;
    int stun_resist_add = 0;
    int slow_resist_add = 0;
    int gold_inc_add = 0;
    int exp_inc_add = 0;
    int skill_cooltime_dec_add = 0;
};

// The entries into a dungeon used today, never more than the game constants allow.
class EntranceCount {
public:
    // Takes a pointer to a member, not a number, so a counter can be built before the game
    // constants exist, and Limit() reads the value that is current at each call.
    explicit EntranceCount(int GameDataInfo::* limit) : limit_(limit) {}

    // These are the entries already used; Remaining() gives those left.
    int Get() const { return used_; }
    // Clamps to the range from 0 to Limit() at the moment of the call. The limit is 0 while there
    // is no HalcyraManager, so a count set that early is stored as 0 and has to be set again
    // later.
    void Set(int used);
    int Limit() const;
    // Reads the limit afresh, so a changed limit shows without another Set(): with 1 entry used, a
    // limit of 3 leaves 2 and a limit of 5 leaves 4.
    int Remaining() const { return Limit() - used_; }

private:
    int GameDataInfo::* limit_;
    int used_ = 0;
};

// A stat that buffs can change is written through `base` and read through the function of its name, which combines
// the parts. Every other stat is a plain field.
class CharacterStatus {
public:
    // Outside single play a negative server rate is taken out, the flat bonus added and the
    // combined rate applied: 900 at -1000 with 100 added becomes 1100, then 990. Single play
    // starts from `hp_base` instead, and falls back to the stored maximum while that is 0.
    int max_hp() const;
    int max_mp() const;
    int physical_dmg() const;
    int magic_dmg() const;
    int physical_ac() const;
    int magic_ac() const;
    // The stored value as it came, with no rate taken out and no buff added, so it can differ from
    // max_hp().
    int max_org_hp() const { return base.max_hp; }

    // The two rates are summed, not compounded: 2000 from the base and 1000 from a buff give 3000,
    // or 30%, where compounding would give 32%.
    int max_hp_per() const { return base.max_hp_per + buff.max_hp_per_add; }
    int max_mp_per() const { return base.max_mp_per + buff.max_mp_per_add; }
    int physical_dmg_per() const { return base.physical_dmg_per + buff.physical_dmg_per_add; }
    int magic_dmg_per() const { return base.magic_dmg_per + buff.magic_dmg_per_add; }
    int physical_ac_per() const { return base.physical_ac_per + buff.physical_ac_per_add; }
    int magic_ac_per() const { return base.magic_ac_per + buff.magic_ac_per_add; }
    int mp_reduced_per() const { return base.mp_reduced_per + buff.mp_reduced_per_add; }
    int hp_absorb() const { return base.hp_absorb + buff.hp_absorb_add; }
    int mp_absorb() const { return base.mp_absorb + buff.mp_absorb_add; }
    int reflection_damage_per() const { return base.reflection_damage_per + buff.reflection_damage_per_add; }
    // The full rate is already part of this, so it is the whole speed and not a change to it:
    // 10000 with a buff of -3000 reads 7000.
    int move_speed() const { return base.move_speed + buff.move_speed_add; }
    int attack_speed() const { return base.attack_speed + buff.attack_speed_add; }
    int dmg_all_per() const { return base.dmg_all_per + buff.dmg_all_per_add; }
    int dmg_all_reduced_per() const { return base.dmg_all_reduced_per + buff.dmg_all_reduced_per_add; }
    int dmg_disregard() const { return base.dmg_disregard + buff.dmg_disregard_add; }
    int dmg_fixed_decrease() const { return base.dmg_fixed_decrease; }
    // Does not apply critical_prob_per(); a caller that needs both has to combine them. The same
    // holds for critical_prob_resist(), accuracy() and dodge(), whose rates are also read
    // separately.
    int critical_prob() const { return base.critical_prob + buff.critical_prob_add; }
    int critical_prob_per() const { return base.critical_prob_per + buff.critical_prob_per_add; }
    int critical_prob_resist() const { return base.critical_prob_resist + buff.critical_prob_resist_add; }
    int critical_prob_resist_per() const { return base.critical_prob_resist_per + buff.critical_prob_resist_per_add; }
    int critical_dmg() const { return base.critical_dmg + buff.critical_dmg_add; }
    int critical_dmg_resist() const { return base.critical_dmg_resist + buff.critical_dmg_resist_add; }
    int penetrate() const { return base.penetrate + buff.penetrate_add; }
    int resilience() const { return base.resilience + buff.resilience_add; }
    int accuracy() const { return base.accuracy + buff.accuracy_add; }
    int accuracy_per() const { return base.accuracy_per + buff.accuracy_per_add; }
    int dodge() const { return base.dodge + buff.dodge_add; }
    int dodge_per() const { return base.dodge_per + buff.dodge_per_add; }
    int hp_recovery() const { return base.hp_recovery + buff.hp_recovery_add; }
    int mp_recovery() const { return base.mp_recovery + buff.mp_recovery_add; }
    int stun_resist() const { return base.stun_resist + buff.stun_resist_add; }
    int slow_resist() const { return base.slow_resist + buff.slow_resist_add; }
    int gold_inc() const { return base.gold_inc + buff.gold_inc_add; }
    int exp_inc() const { return base.exp_inc + buff.exp_inc_add; }
    int skill_cooltime_dec() const { return base.skill_cooltime_dec + buff.skill_cooltime_dec_add; }

    // Texts of the arena screens.
    std::string ToStringLevel() const;
    std::string ToStringPVPTotalScore() const;
    std::string ToStringPVPDailyScore() const;
    std::string ToStringPVPRecord() const;
    std::string ToStringPVPRank() const;
    // The rank as a whole percentage of the total, with the fraction dropped: rank 7 of 300 gives
    // "2%".
    std::string ToStringPVPTotalRank() const;
    std::string ToStringPVPStraightVictory() const;
    // Shows the entries left before the limit, so 1 used out of 3 reads "2/3".
    std::string ToStringPVPCount() const;

    // Kept apart from `buff` so that new server values can overwrite it without losing the buffs.
    BaseStats base;
    // Resetting this to BuffStats{} removes all buffs at once; the getters compute on each call,
    // so no stat has to be restored afterwards.
    BuffStats buff;

    int level = 0;
    int exp = 0;
    int skill_point = 0;
    int attack_type = 0;
    int dec_exp_value = 0;  // the experience that the last death cost

    // The shown values follow the hits as they land; the real ones are what the server last reported.
    int cur_hp = 0;
    int cur_mp = 0;
    int real_hp = 0;
    int real_mp = 0;
    // The maximum HP before any percentage, from which single mode computes its own.
    int hp_base = 0;
    // Added to max_hp_per() before multiplying, not applied ahead of it: 1000 here and 1500 there
    // raise an `hp_base` of 1000 by a quarter, to 1250.
    int hp_base_per = 0;

    // The attack and defence getters read none of these four increases, so setting one leaves
    // their results unchanged.
    int physical_dmg_inc = 0;
    int magic_dmg_inc = 0;
    int physical_ac_inc = 0;
    int magic_ac_inc = 0;
    int pvp_dmg_inc = 0;
    int pvp_dmg_dec = 0;
    int dmg_all_per_for_boss = 0;
    int invincibility = 0;
    int stun = 0;
    int slow = 0;
    int knock_back_resist = 0;
    int potion_effect_per = 0;
    int use_potion_cool_time_dec = 0;

    // Price reductions.
    int blue_dia_dec_for_npc_tel = 0;
    int red_dia_dec_for_revenge_tel = 0;
    int red_dia_dec_for_revival = 0;
    int chatting_cost_dec = 0;
    int mock_cost_dec = 0;
    int trade_tax_dec = 0;

    // Chance and level of the buffs that an attack or a hit taken may set off.
    int self_attack_speed_buff_prob_by_attack = 0;
    int self_attack_speed_buff_level_by_attack = 0;
    int target_ac_per_buff_prob_by_attack = 0;
    int target_ac_per_buff_level_by_attack = 0;
    int target_guardian_release_prob_by_attack = 0;
    int target_attack_speed_buff_prob_by_attack = 0;
    int target_attack_speed_buff_level_by_attack = 0;
    int self_invincibility_buff_prob_by_damage = 0;
    int self_invincibility_buff_level_by_damage = 0;
    int self_ac_per_buff_prob_by_damage = 0;
    int self_ac_per_buff_level_by_damage = 0;
    int self_dodge_buff_prob_by_damage_and_hp30 = 0;
    int self_dodge_buff_level_by_damage_and_hp30 = 0;

    // Each counter is tied to its own limit here. EntranceCount has no default constructor, so a
    // new counter without such a binding does not compile, but one bound to the wrong member does,
    // and would be capped by another dungeon's limit.
    EntranceCount gold_dungeon_entrance_times{&GameDataInfo::gold_dungeon_defalut_count};
    EntranceCount exp_dungeon_entrance_times{&GameDataInfo::exp_dungeon_defalut_count};
    EntranceCount day_dungeon_entrance_times{&GameDataInfo::day_dungeon_defalut_count};
    EntranceCount equip_dungeon_entrance_times{&GameDataInfo::equip_dungeon_defalut_count};
    EntranceCount raid_dungeon_entrance_times{&GameDataInfo::raid_dungeon_default_count};
    EntranceCount infinity_tower_dungeon_entrance_times{&GameDataInfo::infinitytower_dungeon_count};
    EntranceCount infinity_honor_dungeon_entrance_times{&GameDataInfo::infinity_honor_dungeon_count};
    EntranceCount pvp_dungeon_entrance_times{&GameDataInfo::pvp_dungeon_count};
    EntranceCount shadow_dungeon_entrance_times{&GameDataInfo::shadow_dungeon_count};
    EntranceCount elite_dungeon_entrance_times{&GameDataInfo::elite_dungeon_count};
    // How often the entries were reset today.
    uint8_t gold_dungeon_entrance_init = 0;
    // EntranceCount::Set() does not touch these tallies, so a reset means writing both the tally
    // and the used count.
    uint8_t exp_dungeon_entrance_init = 0;
    uint8_t day_dungeon_entrance_init = 0;
    uint8_t equip_dungeon_entrance_init = 0;
    uint8_t raid_dungeon_entrance_init = 0;
    // The highest floors cleared.
    int infinity_tower_floor = 0;
    int infinity_honor_floor = 0;

    // The arena record.
    int pvp_score = 0;
    int pvp_daily_score = 0;
    int pvp_rank = 0;
    // While this is below 1, ToStringPVPTotalRank() answers "100%" instead of dividing by it.
    int pvp_rank_total_count = 0;
    int pvp_tier = 0;
    int pvp_win = 0;
    int pvp_draw = 0;
    int pvp_lose = 0;
    int pvp_straight_victory = 0;
    int pvp_reward_tier = 0;
};

}  // namespace halcyra
