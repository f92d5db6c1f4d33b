/*
 * Stores the attributes that the server sends, either as one whole block for the local player or
 * as a single value for any object. The block is read front to back by five readers that follow
 * its layout, and nobody is told of it before the last one is done. A single value is looked up in
 * two tables of plain fields, while current HP and MP, experience and level have functions of
 * their own that compare the new value with the old one before it is lost. Both paths write to the
 * CharacterStatus of an object found by its id.
 */
#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_recv.h"
#include "net/network_recv/world_announcements.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/world/world_packets.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The whole block, with five numbers at its end that the client has no use for.
constexpr size_t kAttributeBlockSize = 390;

// Takes 36 numbers of four bytes, 144 in all. The order of the lines is the layout of the block,
// here and in the four readers below: a line moved or left out puts later values into the wrong
// fields, and the length check would not notice it.
void ReadCombatStats(PacketReader& packet, CharacterStatus& status) {
    status.level = packet.ReadInt32();
    status.exp = packet.ReadInt32();
    // One number fills both HP fields, so the shown and the real figure agree after a full block,
    // even if UpdateHp had left them apart.
    status.cur_hp = status.real_hp = packet.ReadInt32();
    status.base.max_hp = packet.ReadInt32();
    status.cur_mp = status.real_mp = packet.ReadInt32();
    status.base.max_mp = packet.ReadInt32();
    status.base.hp_absorb = packet.ReadInt32();
    status.base.mp_absorb = packet.ReadInt32();
    status.base.move_speed = packet.ReadInt32();
    status.base.attack_speed = packet.ReadInt32();
    status.base.physical_dmg = packet.ReadInt32();
    status.physical_dmg_inc = packet.ReadInt32();
    status.base.physical_dmg_per = packet.ReadInt32();
    status.base.magic_dmg = packet.ReadInt32();
    status.magic_dmg_inc = packet.ReadInt32();
    status.base.magic_dmg_per = packet.ReadInt32();
    status.base.physical_ac = packet.ReadInt32();
    status.physical_ac_inc = packet.ReadInt32();
    status.base.physical_ac_per = packet.ReadInt32();
    status.base.magic_ac = packet.ReadInt32();
    status.magic_ac_inc = packet.ReadInt32();
    status.base.magic_ac_per = packet.ReadInt32();
    status.base.dmg_all_per = packet.ReadInt32();
    status.base.dmg_all_reduced_per = packet.ReadInt32();
    status.base.critical_prob = packet.ReadInt32();
    status.base.critical_prob_resist = packet.ReadInt32();
    status.base.critical_dmg = packet.ReadInt32();
    status.base.critical_dmg_resist = packet.ReadInt32();
    status.base.accuracy = packet.ReadInt32();
    status.base.dodge = packet.ReadInt32();
    status.base.hp_recovery = packet.ReadInt32();
    status.base.mp_recovery = packet.ReadInt32();
    status.base.gold_inc = packet.ReadInt32();
    status.base.exp_inc = packet.ReadInt32();
    status.base.skill_cooltime_dec = packet.ReadInt32();
    status.skill_point = packet.ReadInt32();
}

// Takes 22 bytes: four dungeons with a count and an init byte, six with a count alone, then two
// floors of four bytes each.
void ReadDungeonRecord(PacketReader& packet, CharacterStatus& status) {
    status.gold_dungeon_entrance_times.Set(packet.ReadByte());
    status.gold_dungeon_entrance_init = packet.ReadByte();
    status.exp_dungeon_entrance_times.Set(packet.ReadByte());
    status.exp_dungeon_entrance_init = packet.ReadByte();
    status.day_dungeon_entrance_times.Set(packet.ReadByte());
    status.day_dungeon_entrance_init = packet.ReadByte();
    status.equip_dungeon_entrance_times.Set(packet.ReadByte());
    status.equip_dungeon_entrance_init = packet.ReadByte();
    status.raid_dungeon_entrance_times.Set(packet.ReadByte());
    status.infinity_tower_dungeon_entrance_times.Set(packet.ReadByte());
    status.infinity_honor_dungeon_entrance_times.Set(packet.ReadByte());
    status.pvp_dungeon_entrance_times.Set(packet.ReadByte());
    status.shadow_dungeon_entrance_times.Set(packet.ReadByte());
    status.elite_dungeon_entrance_times.Set(packet.ReadByte());
    status.infinity_tower_floor = packet.ReadInt32();
    status.infinity_honor_floor = packet.ReadInt32();
}

// Ten numbers, 40 bytes. They have no rows in the stat tables, so G2C_R_UpdateAttr_Packet does not
// change them.
void ReadArenaRecord(PacketReader& packet, CharacterStatus& status) {
    status.pvp_score = packet.ReadInt32();
    status.pvp_daily_score = packet.ReadInt32();
    status.pvp_rank = packet.ReadInt32();
    status.pvp_rank_total_count = packet.ReadInt32();
    status.pvp_tier = packet.ReadInt32();
    status.pvp_win = packet.ReadInt32();
    status.pvp_draw = packet.ReadInt32();
    status.pvp_lose = packet.ReadInt32();
    status.pvp_straight_victory = packet.ReadInt32();
    status.pvp_reward_tier = packet.ReadInt32();
}

// Fills two records at once, since the block mixes fields of the player with two of the status.
// Seven numbers of four bytes, three single bytes and one number of eight make 39 bytes.
void ReadStanding(PacketReader& packet, PlayerData& player, CharacterStatus& status) {
    player.achievement_level = packet.ReadInt32();
    player.achievement_exp = packet.ReadInt32();
    player.achievement_reward_daily_all_receive = packet.ReadByte();
    player.achievement_reward_weekly_all_receive = packet.ReadByte();
    player.achievement_reward_monthly_all_receive = packet.ReadByte();
    status.pvp_dmg_inc = packet.ReadInt32();
    status.pvp_dmg_dec = packet.ReadInt32();
    player.SetPkModeTypeFlag(packet.ReadInt32());
    player.GID = packet.ReadInt32();
    player.G_Rank = packet.ReadInt32();
    player.GuildPenaltyTime = packet.ReadLong();
}

// Takes 31 numbers, 124 bytes, and is the last reader: the 20 bytes after it stay unread. Two
// resistances go to status.base and the rest to the status itself.
void ReadSpecialStats(PacketReader& packet, CharacterStatus& status) {
    status.hp_base = packet.ReadInt32();
    status.hp_base_per = packet.ReadInt32();
    status.base.stun_resist = packet.ReadInt32();
    status.base.slow_resist = packet.ReadInt32();
    status.invincibility = packet.ReadInt32();
    status.dmg_all_per_for_boss = packet.ReadInt32();
    status.stun = packet.ReadInt32();
    status.slow = packet.ReadInt32();
    status.blue_dia_dec_for_npc_tel = packet.ReadInt32();
    status.red_dia_dec_for_revenge_tel = packet.ReadInt32();
    status.red_dia_dec_for_revival = packet.ReadInt32();
    status.chatting_cost_dec = packet.ReadInt32();
    status.mock_cost_dec = packet.ReadInt32();
    status.potion_effect_per = packet.ReadInt32();
    status.self_attack_speed_buff_prob_by_attack = packet.ReadInt32();
    status.self_attack_speed_buff_level_by_attack = packet.ReadInt32();
    status.target_ac_per_buff_prob_by_attack = packet.ReadInt32();
    status.target_ac_per_buff_level_by_attack = packet.ReadInt32();
    // This effect comes with a probability alone. Its neighbours are pairs of probability and
    // level, so reading a level here would swallow the next effect's probability.
    status.target_guardian_release_prob_by_attack = packet.ReadInt32();
    status.target_attack_speed_buff_prob_by_attack = packet.ReadInt32();
    status.target_attack_speed_buff_level_by_attack = packet.ReadInt32();
    status.self_invincibility_buff_prob_by_damage = packet.ReadInt32();
    status.self_invincibility_buff_level_by_damage = packet.ReadInt32();
    status.self_ac_per_buff_prob_by_damage = packet.ReadInt32();
    status.self_ac_per_buff_level_by_damage = packet.ReadInt32();
    status.self_dodge_buff_prob_by_damage_and_hp30 = packet.ReadInt32();
    status.self_dodge_buff_level_by_damage_and_hp30 = packet.ReadInt32();
    status.use_potion_cool_time_dec = packet.ReadInt32();
    status.knock_back_resist = packet.ReadInt32();
    status.trade_tax_dec = packet.ReadInt32();
    status.dec_exp_value = packet.ReadInt32();
}

// An attribute whose update only stores the value.
template <class Block>
struct StoredStat {
    int code;
    // A pointer to a member, not to a value, so one constant row serves every character: Store
    // applies it to the block it is given.
    int Block::* field;
    // Rows that leave this out, such as A_MAX_HP, are stored but do not make Store report a new
    // battle point.
    bool changesPower = false;
};

// Rows for the fields of status.base. A row belongs in the table whose block declares its field,
// and in one table only, since a match here with changesPower set keeps the second table from
// being searched.
constexpr StoredStat<BaseStats> kBaseStats[] = {
    {A_MOVE_SPEED, &BaseStats::move_speed, true},
    {A_ATTACK_SPEED, &BaseStats::attack_speed, true},
    {A_PHYSICAL_DMG, &BaseStats::physical_dmg, true},
    {A_PHYSICAL_DMG_PER, &BaseStats::physical_dmg_per, true},
    {A_MAGIC_DMG, &BaseStats::magic_dmg, true},
    {A_MAGIC_DMG_PER, &BaseStats::magic_dmg_per, true},
    {A_PHYSICAL_AC, &BaseStats::physical_ac, true},
    {A_PHYSICAL_AC_PER, &BaseStats::physical_ac_per, true},
    {A_MAGIC_AC, &BaseStats::magic_ac, true},
    {A_MAGIC_AC_PER, &BaseStats::magic_ac_per, true},
    {A_DMG_ALL_PER, &BaseStats::dmg_all_per, true},
    {A_DMG_ALL_REDUCED_PER, &BaseStats::dmg_all_reduced_per, true},
    {A_HP_ABSORB, &BaseStats::hp_absorb, true},
    {A_MP_ABSORB, &BaseStats::mp_absorb, true},
    {A_CRITICAL_PROB, &BaseStats::critical_prob, true},
    {A_CRITICAL_PROB_RESIST, &BaseStats::critical_prob_resist, true},
    {A_CRITICAL_DMG, &BaseStats::critical_dmg, true},
    {A_CRITICAL_DMG_RESIST, &BaseStats::critical_dmg_resist, true},
    {A_ACCURACY, &BaseStats::accuracy, true},
    {A_DODGE, &BaseStats::dodge, true},
    {A_RECOVERY_HP, &BaseStats::hp_recovery, true},
    {A_RECOVERY_MP, &BaseStats::mp_recovery, true},
    {A_GOLD_INC, &BaseStats::gold_inc, true},
    {A_EXP_INC, &BaseStats::exp_inc, true},
    {A_SKILL_COOLTIME_DEC, &BaseStats::skill_cooltime_dec, true},
    {A_MAX_HP, &BaseStats::max_hp},
    {A_MAX_MP, &BaseStats::max_mp},
    {A_STUN_RESIST, &BaseStats::stun_resist},
    {A_SLOW_RESIST, &BaseStats::slow_resist},
};

// Rows for the fields of CharacterStatus itself. Current HP and MP, experience and level are in
// neither table because they need more than a plain store.
constexpr StoredStat<CharacterStatus> kPlainStats[] = {
    {A_PHYSICAL_DMG_INC, &CharacterStatus::physical_dmg_inc, true},
    {A_MAGIC_DMG_INC, &CharacterStatus::magic_dmg_inc, true},
    {A_PHYSICAL_AC_INC, &CharacterStatus::physical_ac_inc, true},
    {A_MAGIC_AC_INC, &CharacterStatus::magic_ac_inc, true},
    {A_PVP_DMG_INC, &CharacterStatus::pvp_dmg_inc, true},
    {A_PVP_DMG_DEC, &CharacterStatus::pvp_dmg_dec, true},
    {A_INVINCIBILITY, &CharacterStatus::invincibility},
    {A_DMG_ALL_PER_FOR_BOSS, &CharacterStatus::dmg_all_per_for_boss},
    {A_STUN, &CharacterStatus::stun},
    {A_SLOW, &CharacterStatus::slow},
    {A_BLUE_DIA_DEC_FOR_NPC_TEL, &CharacterStatus::blue_dia_dec_for_npc_tel},
    {A_RED_DIA_DEC_FOR_REVENGE_TEL, &CharacterStatus::red_dia_dec_for_revenge_tel},
    {A_RED_DIA_DEC_FOR_REVIVAL, &CharacterStatus::red_dia_dec_for_revival},
    {A_CHATTING_COST_DEC, &CharacterStatus::chatting_cost_dec},
    {A_MOCK_COST_DEC, &CharacterStatus::mock_cost_dec},
    {A_POTION_EFFECT_PER, &CharacterStatus::potion_effect_per},
    {A_SELF_ATTACK_SPEED_BUFF_PROB_BY_ATTACK, &CharacterStatus::self_attack_speed_buff_prob_by_attack},
    {A_SELF_ATTACK_SPEED_BUFF_LEVEL_BY_ATTACK, &CharacterStatus::self_attack_speed_buff_level_by_attack},
    {A_TARGET_AC_PER_BUFF_PROB_BY_ATTACK, &CharacterStatus::target_ac_per_buff_prob_by_attack},
    {A_TARGET_AC_PER_BUFF_LEVEL_BY_ATTACK, &CharacterStatus::target_ac_per_buff_level_by_attack},
    {A_TARGET_GUARDIAN_RELEASE_PROB_BY_ATTACK, &CharacterStatus::target_guardian_release_prob_by_attack},
    {A_TARGET_ATTACK_SPEED_BUFF_PROB_BY_ATTACK, &CharacterStatus::target_attack_speed_buff_prob_by_attack},
    {A_TARGET_ATTACK_SPEED_BUFF_LEVEL_BY_ATTACK, &CharacterStatus::target_attack_speed_buff_level_by_attack},
    {A_SELF_INVINCIBILITY_BUFF_PROB_BY_DAMAGE, &CharacterStatus::self_invincibility_buff_prob_by_damage},
    {A_SELF_INVINCIBILITY_BUFF_LEVEL_BY_DAMAGE, &CharacterStatus::self_invincibility_buff_level_by_damage},
    {A_SELF_AC_PER_BUFF_PROB_BY_DAMAGE, &CharacterStatus::self_ac_per_buff_prob_by_damage},
    {A_SELF_AC_PER_BUFF_LEVEL_BY_DAMAGE, &CharacterStatus::self_ac_per_buff_level_by_damage},
    {A_SELF_DODGE_BUFF_PROB_BY_DAMAGE_AND_HP30, &CharacterStatus::self_dodge_buff_prob_by_damage_and_hp30},
    {A_SELF_DODGE_BUFF_LEVEL_BY_DAMAGE_AND_HP30, &CharacterStatus::self_dodge_buff_level_by_damage_and_hp30},
    {A_USE_POTION_COOL_TIME_DEC, &CharacterStatus::use_potion_cool_time_dec},
    {A_KNOCK_BACK_RESIST, &CharacterStatus::knock_back_resist},
    {A_TRADE_TAX_DEC, &CharacterStatus::trade_tax_dec},
};

// Returns whether that changed the battle point.
template <class Block, size_t N>
bool Store(const StoredStat<Block> (&stats)[N], Block& block, int code, int value) {
    // A code without a row changes nothing and returns false, which lets G2C_R_UpdateAttr_Packet
    // try one table after the other.
    const auto stat = std::ranges::find(stats, code, &StoredStat<Block>::code);
    if (stat == std::end(stats)) return false;
    block.*stat->field = value;
    return stat->changesPower;
}

void ResetRunSpeed(ObjectData& object, const PlayerData& player) {
    object.runSpeed = GetTable<XML_ClassDataTable>()->getMoveSpeed_Base(player.charType.byClass);
}

// With `isDeferred`, and in single mode, the shown HP follows later, when the hits land.
void UpdateHp(ObjectData& object, int hp, bool isDeferred) {
    CharacterStatus& status = object.status;
    if (!isDeferred && !Network_Send::instance->singleMode()) {
        status.cur_hp = hp;
        // The comparison needs real_hp with its old value: from 80 to 100 the local player sees a
        // heal of 20. Storing the new value first would leave no difference to show.
        if (object.IsLocalPlayer() && hp > status.real_hp) object.ShowNumber(hp - status.real_hp, DAMAGETEXTTYPE::HEAL);
    }
    status.real_hp = hp;
}

// A number appears only on the local player's object under BSF_SILENCE, as 20 for a drop from 50
// to 30. It is worked out from the old cur_mp, so the store comes last.
void UpdateMp(ObjectData& object, int mp) {
    CharacterStatus& status = object.status;
    if (object.IsLocalPlayer() && object.HasBuffState(BSF_SILENCE) && mp <= status.cur_mp) {
        object.ShowNumber(status.cur_mp - mp, DAMAGETEXTTYPE::MPMINUS);
    }
    status.cur_mp = status.real_mp = mp;
}

void UpdateExp(ObjectData& object, int exp) {
    // The exchange stores the new total and returns the old one, so going from 1000 to 1250 gives
    // a gain of 250. A lower total is stored too but not announced.
    const int gain = exp - std::exchange(object.status.exp, exp);
    if (object.IsLocalPlayer() && gain > 0) WorldAnnouncements::ExpGained(gain);
}

// Looks for an exact match: level 15 sends guide 11 and announces CHALLENGE, while level 16 does
// nothing.
void UnlockFeatures(int level) {
    struct Unlock {
        int level;
        // Zero means that no guide is sent, as at level 40.
        int guide;
        std::optional<UI_TYPE> menu;
    };
    static constexpr Unlock kUnlocks[] = {
        {3, 1, {}}, {5, 2, {}}, {10, 10, UI_TYPE::TRAINING}, {15, 11, UI_TYPE::CHALLENGE}, {40, 0, UI_TYPE::BATTLE},
    };
    const auto unlock = std::ranges::find(kUnlocks, level, &Unlock::level);
    if (unlock == std::end(kUnlocks)) return;
    if (unlock->guide != 0) Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(unlock->guide);
    if (unlock->menu) WorldAnnouncements::MenuUnlocked(*unlock->menu);
}

void UpdateLevel(ObjectData& object, int level) {
    // The new level is stored before LevelUP runs, and LevelUP runs only for a rise, whoever the
    // object is. What follows is for the local player and happens even when the level did not
    // rise.
    if (std::exchange(object.status.level, level) < level) object.LevelUP(level);
    if (!object.IsLocalPlayer()) return;

    ReportProgress("LevelUp", "LEVEL", level);
    WorldAnnouncements::LevelChanged();
    UnlockFeatures(level);
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::CH_LEVEL, level, 1);
    WorldAnnouncements::PartyMayChange();
}

void RefreshPlayerViews(ObjectData& object, bool changedPower) {
    object.UIUpdateSTATUS();
    WorldAnnouncements::StatusChanged(changedPower);
}

}  // namespace

void Network_Recv::G2C_R_Attribute_Packet(PacketReader& packet) {
    // The fields go straight into the records, so a short block must be turned away first.
    if (packet.Remaining() < kAttributeBlockSize) throw BadPacket("the attribute block is too short");
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(player->nOID);
    // Without an object the status values go into this throwaway record. The reading must still go
    // on, because ReadStanding fills fields of the player that lie among the status values.
    CharacterStatus unused;
    CharacterStatus& status = object ? object->status : unused;

    player->adminType = packet.ReadCode<AdminType>();
    // The five readers must run in this order, as each starts where the one before it stopped.
    // They take 144, 22, 40, 39 and 124 bytes, 369 of the 390.
    ReadCombatStats(packet, status);
    ReadDungeonRecord(packet, status);
    ReadArenaRecord(packet, status);
    ReadStanding(packet, *player, status);
    ReadSpecialStats(packet, status);
    if (!object) return;

    ResetRunSpeed(*object, *player);
    WorldAnnouncements::PowerChanged();
    // Set last, so that the attributes are in place once the flag is up. It stays as it was when
    // the object is missing.
    if (HalcyraManager::instance) HalcyraManager::instance->isStartPacketRecv = true;
}

void Network_Recv::G2C_R_UpdateAttr_Packet(PacketReader& packet) {
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(packet.ReadInt32());
    const int code = packet.ReadByte();
    const int value = packet.ReadInt32();
    // Read for every code, though only A_CUR_HP uses it. The object is checked after the fixed
    // fields have been read.
    const bool isHpDeferred = packet.ReadInt32() != 0;
    if (!object) return;

    CharacterStatus& status = object->status;
    // The two base values can follow only A_MAX_HP, and may be absent even there, so the end of
    // the packet is tested first.
    if (code == A_MAX_HP && !packet.IsEOF()) {
        // Held in a local until the second number has been read, so a packet that ends between the
        // two changes neither field.
        const int hpBase = packet.ReadInt32();
        status.hp_base_per = packet.ReadInt32();
        status.hp_base = hpBase;
    }
    // The second table is also searched when the first had a row that leaves the power alone, as
    // for A_MAX_HP. It finds nothing then, since no attribute has a row in both.
    const bool changedPower = Store(kBaseStats, status.base, code, value) || Store(kPlainStats, status, code, value);

    if (code == A_CUR_HP) UpdateHp(*object, value, isHpDeferred);
    if (code == A_CUR_MP) UpdateMp(*object, value);
    if (code == A_EXP) UpdateExp(*object, value);
    if (code == A_LEVEL) UpdateLevel(*object, value);
    if (code == A_TARGET_COUNT_INC && object->playerData()) object->playerData()->target_count_inc = value;
    if (!object->IsLocalPlayer()) return;

    if (code == A_MOVE_SPEED) ResetRunSpeed(*object, *LocalPlayer());
    // A new level counts as a change of power too, although A_LEVEL has no row in the tables.
    RefreshPlayerViews(*object, changedPower || code == A_LEVEL);
}

}  // namespace halcyra
