/*
 * Computes the combined stats from their server and buff parts, and the texts that show the arena
 * record. Attack and defence follow one path: the server's rate is taken out of the value, the
 * flat bonus is added, then the server and buff rates are applied together. The HP and MP maximums
 * differ in which rates they take out. Nothing is cached, so each read reflects the present
 * fields.
 */
#include "data/records/character_status.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kFull = kFullRate;

// The server sends a stat with its percentage already applied; this takes it out again.
int WithoutRate(int value, int rate) {
    // A rate of 2000 gives a factor of 1.2, so 1200 goes back to 1000. Rounding, not truncating,
    // keeps a quotient that float division leaves just under a whole number from losing a point.
    const float factor = static_cast<float>(rate + kFullRate) / kFull;
    return RoundHalfEven(static_cast<float>(value) / factor);
}

// Of the maximum HP and MP only a negative percentage is taken out.
int PoolBase(int value, int rate) {
    // 900 at a rate of -1000 goes back to 1000, while 1200 at a rate of 2000 stays 1200.
    return rate < 0 ? WithoutRate(value, rate) : value;
}

// Gives only the increase, not the new total: 1100 at a rate of 3000 gives 330.
float Increment(float value, int rate) {
    return value * static_cast<float>(rate) / kFull;
}

int PoolWithRate(int value, int rate) {
    const auto amount = static_cast<float>(value);
    return RoundHalfEven(amount + Increment(amount, rate));
}

// With a value of 1200, a server rate of 2000, 100 added and a buff rate of 1000, the sum is 1000
// + 100 and the rate 3000, so the result is 1430.
int Attack(int value, int serverRate, int added, int buffRate) {
    const float sum = static_cast<float>(WithoutRate(value, serverRate)) + static_cast<float>(added);
    return Truncate(sum + Increment(sum, serverRate + buffRate));
}

// Unlike attack, defence truncates only the increment.
int Defence(int value, int serverRate, int added, int buffRate) {
    // The difference shows with negative rates: a sum of 5 at -1000 stays 5 here, because -0.5
    // truncates to 0, while Attack truncates 4.5 to 4.
    const int sum = WithoutRate(value, serverRate) + added;
    return sum + Truncate(Increment(static_cast<float>(sum), serverRate + buffRate));
}

}  // namespace

int EntranceCount::Limit() const {
    return HalcyraManager::instance ? HalcyraManager::instance->gameData.*limit_ : 0;
}

void EntranceCount::Set(int used) {
    // The lower bound is applied last, so the count cannot go below 0 whatever the limit is.
    used_ = std::max(0, std::min(used, Limit()));
}

int CharacterStatus::max_hp() const {
    if (!IsSinglePlay()) return PoolWithRate(PoolBase(base.max_hp, base.max_hp_per) + buff.max_hp_add, max_hp_per());
    if (hp_base == 0) return base.max_hp;
    const float share = static_cast<float>(hp_base_per + max_hp_per()) / kFull;
    return hp_base + Truncate(static_cast<float>(hp_base) * share);
}

int CharacterStatus::max_mp() const {
    const int pool = PoolBase(base.max_mp, base.max_mp_per);
    return buff.max_mp_add == 0 ? pool : PoolWithRate(pool + buff.max_mp_add, max_mp_per());
}

int CharacterStatus::physical_dmg() const {
    return Attack(base.physical_dmg, base.physical_dmg_per, buff.physical_dmg_add, buff.physical_dmg_per_add);
}

int CharacterStatus::magic_dmg() const {
    return Attack(base.magic_dmg, base.magic_dmg_per, buff.magic_dmg_add, buff.magic_dmg_per_add);
}

int CharacterStatus::physical_ac() const {
    return Defence(base.physical_ac, base.physical_ac_per, buff.physical_ac_add, buff.physical_ac_per_add);
}

int CharacterStatus::magic_ac() const {
    return Defence(base.magic_ac, base.magic_ac_per, buff.magic_ac_add, buff.magic_ac_per_add);
}

std::string CharacterStatus::ToStringLevel() const {
    return Format("Lv. {0}", level);
}

std::string CharacterStatus::ToStringPVPTotalScore() const {
    return Format("{0:N0}점", pvp_score);
}

std::string CharacterStatus::ToStringPVPDailyScore() const {
    return Format("{0:N0}점", pvp_daily_score);
}

std::string CharacterStatus::ToStringPVPRecord() const {
    return Format("{0}승 {1}무 {2}패", pvp_win, pvp_draw, pvp_lose);
}

std::string CharacterStatus::ToStringPVPRank() const {
    return Format("{0}위", pvp_rank);
}

std::string CharacterStatus::ToStringPVPTotalRank() const {
    if (pvp_rank_total_count < 1) return "100%";
    return Format("{0}%", pvp_rank * 100 / pvp_rank_total_count);
}

std::string CharacterStatus::ToStringPVPStraightVictory() const {
    return Format("{0}연승", pvp_straight_victory);
}

std::string CharacterStatus::ToStringPVPCount() const {
    return Format("{0}/{1}", pvp_dungeon_entrance_times.Remaining(), pvp_dungeon_entrance_times.Limit());
}

}  // namespace halcyra
