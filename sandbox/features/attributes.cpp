/*
 * Works out the stats of players and monsters and reports what changes in them. StatsOf gathers a
 * character's class row and the features' bonuses, Summed puts the buffs on top, and Refresh keeps
 * the totals in actor.stats and sends the differences. SetHp and SetMp clamp against those kept
 * totals, so a new maximum counts only after a Refresh. Experience runs through GiveExp into
 * SetLevel, which hands out skill points and refreshes the stats in turn.
 */
#include "sandbox/features/attributes.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/tables/attribute_keys.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "net/protocol/etc_protocol.h"

namespace halcyra::sandbox {
namespace {

const Registration<Attributes> kAttributes;

// The client reads attack and defence back out of the totals with their percentages in them: it takes the percentage
// out again, rounding, and puts it back, truncating, in single precision, which may cost a point.
float Increment(float value, int rate) {
    // Multiplies first and divides last, all in float. Another order or double precision could
    // move a result across a whole number, and the truncation that follows would then differ by a
    // point.
    return value * static_cast<float>(rate) / static_cast<float>(kWhole);
}

// Undoes a percentage: with a rate equal to kWhole the divisor is 2, so 101 becomes 50.5 and
// rounds to the even 50.
int WithoutRate(int value, int rate) {
    return RoundHalfEven(static_cast<float>(value) / (static_cast<float>(rate + kWhole) / static_cast<float>(kWhole)));
}

// Truncates the sum of base and increment. At a rate of kWhole a total of 101 gives a base of 50
// and is read as 100, one point less.
int AttackAsRead(int value, int rate) {
    const auto base = static_cast<float>(WithoutRate(value, rate));
    return Truncate(base + Increment(base, rate));
}

// Defence truncates only the increment.
int DefenceAsRead(int value, int rate) {
    // The result parts from that of attack when the rate is negative: a base of 10 with an
    // increment of -0.5 stays 10 here, while AttackAsRead would make it 9.
    const int base = WithoutRate(value, rate);
    return base + Truncate(Increment(static_cast<float>(base), rate));
}

// The totals as the client reads them from the attribute packets.
Stats AsRead(const Stats& totals) {
    Stats read = totals;
    const auto take = [&](int code, int rate, int (*reading)(int, int)) {
        // Add accumulates, so only the difference goes in: a total of 101 that reads as 100 adds
        // -1.
        read.Add(code, reading(totals[code], totals[rate]) - totals[code]);
    };
    take(A_PHYSICAL_DMG, A_PHYSICAL_DMG_PER, AttackAsRead);
    take(A_MAGIC_DMG, A_MAGIC_DMG_PER, AttackAsRead);
    take(A_PHYSICAL_AC, A_PHYSICAL_AC_PER, DefenceAsRead);
    take(A_MAGIC_AC, A_MAGIC_AC_PER, DefenceAsRead);
    return read;
}

constexpr double kRecoverySeconds = 5;
constexpr int kUnusedTrailingFields = 5;

// The stats in the middle of the attribute packet, in its order.
constexpr ATTRIBUTE_TYPE kFightingStats[] = {
    A_HP_ABSORB,          A_MP_ABSORB,
    A_MOVE_SPEED,         A_ATTACK_SPEED,
    A_PHYSICAL_DMG,       A_PHYSICAL_DMG_INC,
    A_PHYSICAL_DMG_PER,   A_MAGIC_DMG,
    A_MAGIC_DMG_INC,      A_MAGIC_DMG_PER,
    A_PHYSICAL_AC,        A_PHYSICAL_AC_INC,
    A_PHYSICAL_AC_PER,    A_MAGIC_AC,
    A_MAGIC_AC_INC,       A_MAGIC_AC_PER,
    A_DMG_ALL_PER,        A_DMG_ALL_REDUCED_PER,
    A_CRITICAL_PROB,      A_CRITICAL_PROB_RESIST,
    A_CRITICAL_DMG,       A_CRITICAL_DMG_RESIST,
    A_ACCURACY,           A_DODGE,
    A_RECOVERY_HP,        A_RECOVERY_MP,
    A_GOLD_INC,           A_EXP_INC,
    A_SKILL_COOLTIME_DEC,
};

// The last number tells the client whether to hold the change back until the hit lands; only SetHp
// passes it on.
Packet UpdatePacket(const Actor& actor, int code, int value, bool withTheHit = false) {
    return Packet(G2C_UPDATEATTR).Int32(actor.oid).Byte(code).Int32(value).Int32(withTheHit);
}

// Refresh tells others of these stats and of the level; the remaining changes go to the player
// alone.
bool ShowsToOthers(int code) {
    return code == A_MAX_HP || code == A_MAX_MP || code == A_MOVE_SPEED || code == A_ATTACK_SPEED;
}

// The values carry no names or counts, so their order and widths are the format. An element added
// to either array moves what follows it in the packet.
void WriteProgress(Packet& packet, const Standing& standing) {
    for (const int uses : standing.entries) packet.Byte(uses);
    packet.Int32(standing.infinityTowerFloor).Int32(standing.honorTowerFloor);
    packet.Int32(standing.pvpScore).Int32(standing.pvpDailyScore).Int32(standing.pvpRank).Int32(standing.pvpRankTotal);
    packet.Int32(standing.pvpTier).Int32(standing.pvpWins).Int32(standing.pvpDraws).Int32(standing.pvpLosses);
    packet.Int32(standing.pvpStreak).Int32(standing.pvpRewardTier);
    packet.Int32(standing.achievementLevel).Int32(standing.achievementExp);
    for (const int taken : standing.allClearRewardTaken) packet.Byte(taken);
}

}  // namespace

// Shares kFightingStats with SendAll, so a change to that list alters both packets.
void WriteStatBlock(Packet& packet, const Stats& stats) {
    packet.Int32(stats[A_MAX_HP]).Int32(stats[A_MAX_MP]);
    for (const ATTRIBUTE_TYPE code : kFightingStats) packet.Int32(stats[code]);
}

Attributes::Attributes(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ETC, ETCP_REQUEST_ATTRIBUTE, &Attributes::RequestAll);
}

Stats Attributes::StatsOf(Character& character) const {
    const XML_ClassData row = Table<XML_ClassDataTable>().getStatus(character.pcClass, character.level);
    Stats stats = Stats::Of(row);
    stats.Add(A_MOVE_SPEED_BASE_RUN, row.move_speed_base_run);
    stats.Add(A_MOVE_SPEED_BASE_WALK, row.move_speed_base_run);
    // The level travels as a stat too, which is how Refresh notices a new level and reports it.
    stats.Add(A_LEVEL, character.level);
    server.Notify(&Feature::AddStats, character, stats);
    return stats;
}

// Reckoned on the stats as the client reads them, so that the lists, the rankings and the arena give the power that
// the hero's own screens reckon.
int Attributes::BattlePoint(const Stats& totals) const {
    // Expects finished totals, with the percentages already worked in, since AsRead takes them out
    // again.
    const Stats read = AsRead(totals);
    int sum = 0;
    for (const auto& weight : Table<XML_GameData_Table>().CombatRates()) {
        sum += read[AttributeCodeOf(weight.attr)] * weight.combat_point;
    }
    // Whole-number division drops the remainder: a sum of 1239 gives 123.
    return sum / 10;
}

Stats Attributes::Summed(Actor& actor) const {
    Player* player = actor.AsPlayer();
    // An actor that is not a player is taken to be an NPC and starts from its table row.
    Stats sum = player ? StatsOf(player->character) : Stats::Of(actor.AsNpc()->row);
    for (const Buff& buff : actor.buffs) sum.Add(buff.bonus);
    return sum;
}

void Attributes::Refresh(Actor& actor) {
    Player* player = actor.AsPlayer();
    const Stats sum = Summed(actor);
    // The new totals are stored before anything is sent, and the old ones are kept for the
    // comparison below.
    const Stats before = std::exchange(actor.stats, sum.Totals());

    for (int code = 0; code < A_ATTR_MAX; ++code) {
        if (actor.stats[code] == before[code]) continue;
        Packet update = UpdatePacket(actor, code, actor.stats[code]);
        // Maximum health also carries its sum before Totals and its percentage.
        if (code == A_MAX_HP) update.Int32(sum[A_MAX_HP]).Int32(sum[A_MAX_HP_PER]);
        if (player) player->Send(update);
        if (ShowsToOthers(code) || code == A_LEVEL) world.TellOthers(actor, update);
    }
    // The maximum may have fallen: 500 health under a new maximum of 400 becomes 400 and is
    // reported. If the maximum rose, health stays and nothing is sent.
    SetHp(actor, actor.hp);
    SetMp(actor, actor.mp);
}

void Attributes::SendAll(Player& player) const {
    Character& character = player.character;
    const Standing& standing = character.standing;
    const Stats& stats = player.stats;
    // Worked out afresh, because player.stats already has the buffs in it; only the two health
    // fields further down use it.
    const Stats unbuffed = StatsOf(character);

    Packet packet(G2C_ATTRIBUTE);
    packet.Byte(character.admin).Int32(character.level).Int32(character.exp);
    packet.Int32(player.hp).Int32(stats[A_MAX_HP]).Int32(player.mp).Int32(stats[A_MAX_MP]);
    for (const ATTRIBUTE_TYPE code : kFightingStats) packet.Int32(stats[code]);
    packet.Int32(character.skillPoints);
    WriteProgress(packet, standing);
    packet.Int32(stats[A_PVP_DMG_INC]).Int32(stats[A_PVP_DMG_DEC]).Int32(standing.pkMode);
    packet.Int32(standing.guildId).Int32(standing.guildRank).Long(standing.guildPenaltyTime);
    packet.Int32(unbuffed[A_MAX_HP]).Int32(unbuffed[A_MAX_HP_PER]);
    packet.Int32(stats[A_STUN_RESIST]).Int32(stats[A_SLOW_RESIST]);
    // Relies on these codes following one another in the enumeration; a code inserted between them
    // lengthens the packet.
    for (int code = A_INVINCIBILITY; code <= A_TRADE_TAX_DEC; ++code) packet.Int32(stats[code]);
    packet.Int32(standing.lostExp);
    for (int i = 0; i < kUnusedTrailingFields; ++i) packet.Int32(0);
    player.Send(packet);
}

void Attributes::SetHp(Actor& actor, int hp, Shown shown) {
    hp = std::clamp(hp, 0, actor.stats[A_MAX_HP]);
    // The exchange returns the old value, so unchanged health, such as healing at the maximum,
    // sends nothing.
    if (std::exchange(actor.hp, hp) == hp) return;
    world.Broadcast(actor, UpdatePacket(actor, A_CUR_HP, hp, shown == Shown::WithTheHit));
}

void Attributes::SetMp(Actor& actor, int mp) {
    mp = std::clamp(mp, 0, actor.stats[A_MAX_MP]);
    if (std::exchange(actor.mp, mp) != mp) world.Broadcast(actor, UpdatePacket(actor, A_CUR_MP, mp));
}

void Attributes::GiveExp(Player& player, int exp) {
    const auto& gameData = Table<XML_GameData_Table>();
    Character& character = player.character;
    // At the top level the bar takes what is left of it and no more, so that the client shows no gain that a full
    // bar does not keep.
    if (exp > 0 && !gameData.FindLevel(character.level + 1)) {
        // With 990 of 1000 filled, a gain of 50 is cut to 10; on a full bar it becomes 0 and
        // nothing is sent.
        exp = std::clamp(gameData.FindLevel(character.level)->value - character.exp, 0, exp);
        if (exp == 0) return;
    }
    // The whole gain goes out first, since the client shows the difference.
    character.exp += exp;
    player.Send(UpdatePacket(player, A_EXP, character.exp));

    const int gained = character.exp;
    // One gain may cross several levels. If a level takes 100, 90 and a gain of 30 make 120, which
    // leaves 20 for the next level.
    while (gameData.FindLevel(character.level + 1) && character.exp >= gameData.FindLevel(character.level)->value) {
        // The cost must come off before SetLevel, as it is looked up by the level being left.
        character.exp -= gameData.FindLevel(character.level)->value;
        SetLevel(player, character.level + 1);
    }
    // A loss can empty the bar but never lowers the level.
    character.exp = std::clamp(character.exp, 0, gameData.FindLevel(character.level)->value);
    if (character.exp != gained) player.Send(UpdatePacket(player, A_EXP, character.exp));
}

int SkillPointsBetween(const XML_GameData_Table& gameData, int from, int to) {
    int points = 0;
    for (const auto& row : gameData.Levels()) {
        // The starting level's own row is left out: from 3 to 5 counts the rows of 4 and 5. Going
        // down gives 0, so no points are taken back.
        if (row.level > from && row.level <= to) points += row.skill_point;
    }
    return points;
}

void Attributes::SetLevel(Player& player, int level) {
    // Must be reckoned before the level is overwritten, since the old level is the lower bound.
    const int points = SkillPointsBetween(Table<XML_GameData_Table>(), player.character.level, level);
    player.character.level = level;
    AddSkillPoints(player, points);
    Refresh(player);
    // A dead player gains the level but is not filled up, which would give him health while dead.
    if (player.IsDead()) return;
    SetHp(player, player.stats[A_MAX_HP]);
    SetMp(player, player.stats[A_MAX_MP]);
}

void Attributes::AddSkillPoints(Player& player, int points) {
    player.character.skillPoints += points;
    player.Send(Packet(G2C_ETC).Byte(ETCP_UPDATE_SKILL_POINT).Int32(player.oid).Short(player.character.skillPoints));
}

void Attributes::OnTick() {
    if (server.Seconds() < nextRecoveryAt_) return;
    // Counted from now and not from the missed moment, so a late tick brings one recovery and not
    // several.
    nextRecoveryAt_ = server.Seconds() + kRecoverySeconds;
    for (Player* player : world.Players()) {
        if (!player->isPresent || player->IsDead() || server.IsSinglePlay(player->zone)) continue;
        SetHp(*player, player->hp + player->stats[A_RECOVERY_HP]);
        SetMp(*player, player->mp + player->stats[A_RECOVERY_MP]);
    }
}

void Attributes::RequestAll(Player& player, PacketReader&) {
    SendAll(player);
}

}  // namespace halcyra::sandbox
