/*
 * Builds the client's messages about dungeon runs, the arena, the towers, the party raid and its
 * triggers, and sends each as one C2G_ETC message made of a sub-code and its fields. Runs are
 * asked for through Start, which halts the quests' play, and their ends are reported through
 * Result, which tells the quests of a clear first. The raid, trigger, reset, mop-up, reward and
 * time-dungeon requests use neither helper and so leave the quests alone. The order of the chained
 * field calls is the order in which the fields go into the message, so it is part of the protocol.
 */
#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_manager.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/etc_protocol.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kInGuildRaidText = 20158;

// How quests number the modes.
enum class QuestDungeon { Gold = 3, Exp = 5, Day = 6, InfinityTower = 8, HonorTower, Arena, Elite, Shadow, Equip };

// Tells the quests of a run that was cleared, and starts the request that reports the run.
Request Result(ETC_PROTOCOL code, QuestDungeon dungeon, bool cleared) {
    // The enum continues from InfinityTower = 8, so HonorTower is 9, Arena 10, Elite 11, Shadow 12
    // and Equip 13; a cleared elite run thus reports 11 here. A new name put in the middle would
    // shift the ones after it. A clear needs a live QuestManager, while a failed run does not
    // touch it.
    if (cleared) QuestManager::instance->dungeonClear(static_cast<int>(dungeon));
    return {C2G_ETC, code};
}

// Asking for a run leaves the field as the run's own start does: the quests' play stops here already, for what it would
// ask of the server until the run's map is up, such as a finished quest's reward, would be answered inside the run.
Request Start(ETC_PROTOCOL code) {
    // With no quest player there is nothing to stop, and the request is started all the same.
    if (const Ref<CharAnimator> player = QuestPlayer()) player->StopQuest();
    return {C2G_ETC, code};
}

}  // namespace

void Network_Send::C2G_Enter_GoldDungeon_Packet(int level) {
    Start(ETCP_DUNGEON_GOLD_PLAY_START).Byte(level).Send();
}

void Network_Send::C2G_Enter_ExpDungeon_Packet(int level) {
    Start(ETCP_DUNGEON_EXP_PLAY_START).Byte(level).Send();
}

void Network_Send::C2G_Enter_Shadow_Packet(int difficulty) {
    Start(ETCP_DUNGEON_SHADOW_PLAY_START).Byte(difficulty).Send();
}

void Network_Send::C2G_Enter_Elite_Packet(int difficulty) {
    Start(ETCP_DUNGEON_ELITE_PLAY_START).Byte(difficulty).Send();
}

void Network_Send::C2G_Enter_Equip_Packet(int difficulty) {
    Start(ETCP_DUNGEON_EQUIP_PLAY_START).Byte(difficulty).Send();
}

// The towers send their floor as Int32, both here and in the exit reports, where the other runs
// send level or difficulty as a Byte.
void Network_Send::C2G_Enter_InfinityTower_Packet(int floor) {
    Start(ETCP_DUNGEON_INFINITY_TOWER_PLAY_START).Int32(floor).Send();
}

void Network_Send::C2G_Enter_InfinityHonor_Packet(int floor) {
    Start(ETCP_DUNGEON_INFINITY_HONOR_PLAY_START).Int32(floor).Send();
}

void Network_Send::C2G_Enter_DayDungeon_Packet(int level) {
    // The weekday comes from the manager's systemTime, not from the caller, and goes out ahead of
    // the level. The report at the end takes its day as a parameter instead, so it can still name
    // the day on which the run began.
    const Weekday today = HalcyraManager::instance->systemTime.DayOfWeek();
    Start(ETCP_DUNGEON_DAY_PLAY_START).Byte(today).Byte(level).Send();
}

void Network_Send::C2G_Enter_PVP_Packet(int pid, int grade, ByteView buffs, bool pvpPay) {
    // The buffs stand before the pay flag here, while the exit report puts them last.
    Start(ETCP_DUNGEON_PVP_PLAY_START).Int32(pid).Byte(grade).Raw(buffs).Byte(pvpPay).Send();
}

void Network_Send::C2G_Result_GoldDungeon_Packet(int level, bool success, int clearTime, int GoldStart, int GoldEnd,
                                                 int GoldClearTimeBonus, int GoldTotal) {
    // Result runs before any field is added, so the quests hear of a clear before the report is
    // sent. A failed run is reported too, with success false.
    Request request = Result(ETCP_DUNGEON_GOLD_PLAY_END, QuestDungeon::Gold, success);
    request.Byte(level).Byte(success).Int32(clearTime);
    request.Int32(GoldStart).Int32(GoldEnd).Int32(GoldClearTimeBonus).Int32(GoldTotal).Send();
}

void Network_Send::C2G_Result_ExpDungeon_Packet(int level, bool success, int clearTime, int killCount, int exp_total) {
    Request request = Result(ETCP_DUNGEON_EXP_PLAY_END, QuestDungeon::Exp, success);
    request.Byte(level).Byte(success).Int32(clearTime).Int32(killCount).Int32(exp_total).Send();
}

void Network_Send::C2G_Result_DayDungeon_Packet(int level, int day, bool success, int clearTime) {
    Request request = Result(ETCP_DUNGEON_DAY_PLAY_END, QuestDungeon::Day, success);
    // The day goes before the level, as in the request that starts the run, although the
    // parameters come the other way round.
    request.Byte(day).Byte(level).Byte(success).Int32(clearTime).Send();
}

void Network_Send::C2G_Exit_Shadow_Packet(int difficulty, bool clear, int playTime) {
    Request request = Result(ETCP_DUNGEON_SHADOW_PLAY_END, QuestDungeon::Shadow, clear);
    request.Byte(difficulty).Byte(clear).Int32(playTime).Send();
}

void Network_Send::C2G_Exit_Elite_Packet(int difficulty, bool clear, int playTime) {
    Request request = Result(ETCP_DUNGEON_ELITE_PLAY_END, QuestDungeon::Elite, clear);
    request.Byte(difficulty).Byte(clear).Int32(playTime).Send();
}

void Network_Send::C2G_Exit_Equip_Packet(int difficulty, bool clear, int playTime) {
    Request request = Result(ETCP_DUNGEON_EQUIP_PLAY_END, QuestDungeon::Equip, clear);
    request.Byte(difficulty).Byte(clear).Int32(playTime).Send();
}

void Network_Send::C2G_Exit_InfinityTower_Packet(int floor, bool clear, int playTime) {
    Request request = Result(ETCP_DUNGEON_INFINITY_TOWER_PLAY_END, QuestDungeon::InfinityTower, clear);
    request.Int32(floor).Byte(clear).Int32(playTime).Send();
}

void Network_Send::C2G_Exit_InfinityHonor_Packet(int floor, bool clear, int playTime) {
    Request request = Result(ETCP_DUNGEON_INFINITY_HONOR_PLAY_END, QuestDungeon::HonorTower, clear);
    request.Int32(floor).Byte(clear).Int32(playTime).Send();
}

void Network_Send::C2G_Exit_PVP_Packet(bool clear, int pid, int playTime, int grade, ByteView buff) {
    // The exchange marks the report as sent and yields the earlier mark in one step. The first
    // call finds false and goes on; a second call for the same dungeon finds true and returns
    // before Result, so neither the quest clear nor the report is repeated. Without a dungeon
    // instance there is no mark, and each call sends.
    if (DungeonBase::instance && std::exchange(DungeonBase::instance->isSend, true)) return;
    Request request = Result(ETCP_DUNGEON_PVP_PLAY_END, QuestDungeon::Arena, clear);
    // The clear flag leads this report, where the other runs put their level, day, difficulty or
    // floor first.
    request.Byte(clear).Int32(playTime).Int32(pid).Byte(grade).Raw(buff).Send();
}

void Network_Send::C2G_RAID_MATCHING_ENTER(int raid_index) {
    // With no local player the condition is false, as it is for a player outside a guild raid.
    // When Refuse returns true, nothing is sent.
    if (Refuse(LocalPlayer() && LocalPlayer()->isGuildRaid, kInGuildRaidText)) return;
    Request(C2G_ETC, ETCP_DUNGEON_RAID_MATCHING_ENTER).Byte(raid_index).Send();
}

void Network_Send::C2G_RAID_MATCHING_LEAVE(int raid_index) {
    Request(C2G_ETC, ETCP_DUNGEON_RAID_MATCHING_LEAVE).Byte(raid_index).Send();
}

// This sub-code and the one for failure also come back as answers, and those open the raid result
// screen; sending the request opens nothing by itself.
void Network_Send::C2G_RAID_DUNGEON_CLEAR(int raid_index) {
    Request(C2G_ETC, ETCP_DUNGEON_RAID_DUNGEON_CLEAR).Byte(raid_index).Send();
}

void Network_Send::C2G_RAID_DUNGEON_FAIL(int raid_index) {
    Request(C2G_ETC, ETCP_DUNGEON_RAID_DUNGEON_FAIL).Byte(raid_index).Send();
}

void Network_Send::C2G_RAID_DUNGEON_EXIT(int raid_index) {
    Request(C2G_ETC, ETCP_DUNGEON_RAID_DUNGEON_EXIT).Byte(raid_index).Send();
}

// The answer carries the same sub-code and the same two numbers, and is handed to the raid dungeon
// if one exists.
void Network_Send::C2G_Trigger_Execute(int Trigger_Index, int Trigger_Step) {
    Request(C2G_ETC, ETCP_TRIGGER_EXECUTE).Int32(Trigger_Index).Int32(Trigger_Step).Send();
}

void Network_Send::C2G_Exit_Dungeon_Packet() {
    Request(C2G_ETC, ETCP_DUNGEON_PLAY_EXIT).Send();
}

void Network_Send::C2G_Dungeon_Reset_Packet(int type) {
    Request(C2G_ETC, ETCP_UPDATE_DUNGEON_ENTRANCE_INIT).Byte(type).Send();
}

void Network_Send::C2G_MopUp_InfinityTower_Packet(int floor) {
    Request(C2G_ETC, ETCP_DUNGEON_INFINITY_TOWER_MOP_UP).Int32(floor).Send();
}

void Network_Send::C2G_PVP_Reward(int rewardTier) {
    Request(C2G_ETC, ETCP_PVP_REQUEST_RECEIVE_REWARD).Byte(rewardTier).Send();
}

// This does not go through Start, so the quests' play is not stopped by it, nor by the enter
// request below.
void Network_Send::C2G_Request_Etc_TimeDungeon_Start(int etype, int ticket) {
    Request(C2G_ETC, ETCP_TIME_DUNGEON_START).Int32(etype).Int32(ticket).Send();
}

void Network_Send::C2G_Request_Etc_TimeDungeon_Enter(int etype) {
    Request(C2G_ETC, ETCP_TIME_DUNGEON_ENTER).Int32(etype).Send();
}

}  // namespace halcyra
