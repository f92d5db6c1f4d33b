/*
 * Runs each instance mode from a constant row of rules. The start takes a level or a tower floor,
 * the rules turn it into a time limit and a filter on the spawn rows, and the end turns the
 * outcome into achievements and a request to the server. The setup is checked before the wave
 * engine starts, and a run that fails the check carries a refused mark which the later steps test.
 * The mode classes supply their rules and override only what differs, such as a narrower row
 * filter or the honor tower's wait for its opponent's record.
 */
#include "modes/dungeons/instance_modes.h"

#include "app/halcyra_manager.h"
#include "base/log.h"
#include "data/records/player_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "engine/ui/label.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "net/protocol/dungeon_codes.h"
#include "ui/hud/ui_game.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

using TXGameTable::ACHIEVEMENT_TYPE;
using TXGameTable::XML_GameData_Table;
using TXGameTable::XML_Respawn_Data;
using DUNGEONTYPE = DungeonBase::DUNGEONTYPE;

// How the modes differ, as data.
struct InstanceModeRules {
    // Also picks the request in Report and, for the towers, the status field that holds the floor.
    DUNGEONTYPE type;
    // The layout rows of the mode.
    int map;
    // Towers count by floor; the others by the level chosen on the entry screen.
    bool isTower;
    // The time limit of a level (from 1) or floor; 0 when the table has no such row.
    int (*limit)(const XML_GameData_Table& table, int key);
    ACHIEVEMENT_TYPE clearAchievement;
    // Whether the death report carries the seconds left rather than the seconds played.
    bool deathReportsSecondsLeft;
};

namespace {

// A nonzero id up to this one belongs to an opponent whose record is fetched by name; with id 0 or
// a higher one the record in the honor list is fought as it stands.
constexpr int kHighestRealPlayer = 100000000;

// The first row whose key matches wins. The 0 for no match is what makes ReadSetup refuse the run.
template <class Row>
int LimitOf(const std::vector<Row>& rows, int Row::* key, int value) {
    for (const Row& row : rows) {
        if (row.*key == value) return row.limit_play_time;
    }
    return 0;
}

// The table's getter is a template argument, so each instance is a plain function whose address
// fits the limit pointer of the rules.
template <auto Rows, class Row>
int LimitByDifficulty(const XML_GameData_Table& table, int level) {
    return LimitOf<Row>((table.*Rows)(), &Row::difficulty, level);
}

template <auto Rows, class Row>
int LimitByFloor(const XML_GameData_Table& table, int floor) {
    return LimitOf<Row>((table.*Rows)(), &Row::index, floor);
}

using namespace TXGameTable;

// A mode keeps a reference to its row, not a copy, so the rows must outlive the components;
// constants of the namespace do.
const InstanceModeRules kGold{DUNGEONTYPE::GOLD,
                              101,
                              false,
                              &LimitByDifficulty<&XML_GameData_Table::GoldDungeons, XML_GameData_gold_dungeonData>,
                              ACHIEVEMENT_TYPE::DUNGEON_GOLD_CLEAR,
                              false};
const InstanceModeRules kExp{DUNGEONTYPE::EXP,
                             102,
                             false,
                             &LimitByDifficulty<&XML_GameData_Table::ExpDungeons, XML_GameData_exp_dungeonData>,
                             ACHIEVEMENT_TYPE::DUNGEON_EXP_CLEAR,
                             true};
const InstanceModeRules kDay{DUNGEONTYPE::DAY,
                             103,
                             false,
                             &LimitByDifficulty<&XML_GameData_Table::DayDungeons, XML_GameData_day_dungeonData>,
                             ACHIEVEMENT_TYPE::DUNGEON_DAY_CLEAR,
                             false};
const InstanceModeRules kElite{DUNGEONTYPE::ELITE,
                               108,
                               false,
                               &LimitByDifficulty<&XML_GameData_Table::EliteDungeons, XML_GameData_elite_dungeonData>,
                               ACHIEVEMENT_TYPE::DUNGEON_ELITE_CLEAR,
                               false};
const InstanceModeRules kEquip{DUNGEONTYPE::EQUIP,
                               110,
                               false,
                               &LimitByDifficulty<&XML_GameData_Table::EquipDungeons, XML_GameData_equip_dungeonData>,
                               ACHIEVEMENT_TYPE::DUNGEON_EQUIP_CLEAR,
                               false};
const InstanceModeRules kShadow{
    DUNGEONTYPE::SHADOW,
    109,
    false,
    &LimitByDifficulty<&XML_GameData_Table::ShadowDungeons, XML_GameData_shadow_dungeonData>,
    ACHIEVEMENT_TYPE::DUNGEON_SHADOW_CLEAR,
    true};
const InstanceModeRules kInfinity{
    DUNGEONTYPE::INFINITYTOWER,
    105,
    true,
    &LimitByFloor<&XML_GameData_Table::InfinityTowerFloors, XML_GameData_infinityTower_dungeonData>,
    ACHIEVEMENT_TYPE::INFINITYTOWER_CLEAR,
    true};
const InstanceModeRules kHonor{
    DUNGEONTYPE::HONORTOWER,
    106,
    true,
    &LimitByFloor<&XML_GameData_Table::HonorTowerFloors, XML_GameData_infinity_honor_dungeonData>,
    ACHIEVEMENT_TYPE::HONORTOWER_CLEAR,
    true};

// Rewards are indexed by the level from 0, and an entry may be empty. The pointer leads into the
// given list, so it holds only while that list is unchanged.
const Dungeon_Reward* RewardOf(const GameDataInfo::Rewards& rewards, int level) {
    if (level < 0 || level >= static_cast<int>(rewards.size()) || !rewards[level]) return nullptr;
    return &*rewards[level];
}

void Achieve(ACHIEVEMENT_TYPE type, int needIndex) {
    ClientAchievementManager::instance->CheckAchieveMentList(type, needIndex, 1);
}

// Shows "Next Wave" and a three-second count on the HUD before the next floor's wave.
Routine FloorBanner() {
    // The HUD can be destroyed during any of the waits, so it is tested again after each one. Four
    // texts of one second each make the routine last about four seconds; without a HUD it ends at
    // once.
    const Ref<UIGame> hud = UIGame::instance;
    if (!hud || !hud->dungeonInfoUI || !hud->dungeonInfoText) co_return;
    hud->dungeonInfoUI->SetActive(true);
    for (const char* text : {"Next Wave", "3", "2", "1"}) {
        if (hud) hud->dungeonInfoText->SetText(text);
        co_await Seconds(1);
    }
    if (hud) hud->dungeonInfoUI->SetActive(false);
}

}  // namespace

// InstanceMode is not listed: its constructor is protected and needs a row of rules, so only the
// concrete modes can be made.
HALCYRA_COMPONENT(SingleDungeon_Gold);
HALCYRA_COMPONENT(SingleDungeon_Exp);
HALCYRA_COMPONENT(SingleDungeon_Day);
HALCYRA_COMPONENT(SingleDungeon_Elite);
HALCYRA_COMPONENT(SingleDungeon_Equip);
HALCYRA_COMPONENT(ShadowDungeon);
HALCYRA_COMPONENT(InfinityTower);
HALCYRA_COMPONENT(FreeFightTower);

void InstanceMode::Describe(Type<InstanceMode>& type) {
    type.Base<WaveDungeon>();
}

// KeepsRow is virtual, so a mode narrows its waves by overriding the filter alone, and the map's
// rows are still chosen here.
std::vector<XML_Respawn_Data> InstanceMode::getMonsterList() {
    return RowsOf(rules_.map, [this](const XML_Respawn_Data& row) { return KeepsRow(row); });
}

// Spawn rows count levels from 0, as difficulty_ does, while the limit rows count from 1: the
// first level matches spawn rows of difficulty 0 but the limit row of difficulty 1.
bool InstanceMode::KeepsRow(const XML_Respawn_Data& row) const {
    return rules_.isTower ? row.floor == curFloor_ : row.difficulty == difficulty_;
}

// --- Start ---

void InstanceMode::OnStart() {
    isReverseCount = true;
    if (!rules_.isTower) {
        difficulty_ = HalcyraManager::instance->currentDundeonLevel;
    } else {
        curFloor_ = ReadFloor(rules_.type == DUNGEONTYPE::INFINITYTOWER ? &CharacterStatus::infinity_tower_floor
                                                                        : &CharacterStatus::infinity_honor_floor);
    }
    // Comes before the base's start, so that the limit and the refusal are settled by the time the
    // wave engine runs.
    refused_ = !ReadSetup();
    WaveDungeon::OnStart();
    // Set after the base's start, so the mode's own type is what remains.
    dungeonType = rules_.type;
}

// The level, the floor and the rows come from the server and the tables; a run that lacks any of them has no
// sound outcome, so it is refused rather than played.
bool InstanceMode::ReadSetup() {
    // Level 0 looks up key 1, while tower floor 7 looks up key 7, since floors already count from
    // 1.
    const int key = rules_.isTower ? curFloor_ : difficulty_ + 1;
    const int limit = rules_.limit(*GetTable<XML_GameData_Table>(), key);
    // The clock starts at the full limit, which is why playTime later gives the seconds left.
    limitTime = playTime = static_cast<float>(limit);
    const GameDataInfo& data = HalcyraManager::instance->gameData;
    bool hasReward = true;
    // Only the gold and exp reports compute their payout from a reward row, so only these two
    // modes need one; the others pass on the limit alone.
    if (rules_.type == DUNGEONTYPE::GOLD) hasReward = RewardOf(data.gold_dungeon_reward, difficulty_) != nullptr;
    if (rules_.type == DUNGEONTYPE::EXP) hasReward = RewardOf(data.exp_dungeon_reward, difficulty_) != nullptr;
    if (limit > 0 && hasReward) return true;
    LogWarning("No dungeon run at {} {}: the tables lack its rows", static_cast<int>(rules_.type), key);
    return false;
}

// Gives 0 while the own player does not exist yet.
int InstanceMode::ReadFloor(int CharacterStatus::* floor) const {
    if (!ObjectManager::instance) return 0;
    const Shared<ObjectData> player = ObjectManager::instance->playerObject();
    return player ? player->status.*floor : 0;
}

// The player is tested first so that a missing one leaves the earlier floor in place instead of
// overwriting it with ReadFloor's 0.
void InstanceMode::ReReadFloor() {
    if (rules_.isTower && ObjectManager::instance && ObjectManager::instance->playerObject()) {
        curFloor_ = ReadFloor(rules_.type == DUNGEONTYPE::INFINITYTOWER ? &CharacterStatus::infinity_tower_floor
                                                                        : &CharacterStatus::infinity_honor_floor);
    }
}

void InstanceMode::DungeonInitStart() {
    ReReadFloor();
    if (!refused_) WaveDungeon::DungeonInitStart();
}

void InstanceMode::DungeonInitEnd() {
    if (rules_.isTower) LogDebug("Tower floor {} starts", curFloor_);
    if (!refused_) return WaveDungeon::DungeonInitEnd();
    // A refused run skips the base's step and is marked over before it is marked started, so it
    // never looks like a run in progress.
    isGameEnd = true;
    isGameStart_ = true;
}

void InstanceMode::DungeonFinishStart() {
    if (rules_.isTower) LogDebug("Tower floor {} ends", curFloor_);
    WaveDungeon::DungeonFinishStart();
}

// --- End ---

bool InstanceMode::IsPlayerDead() const {
    if (!ObjectManager::instance) return false;
    const Shared<ObjectData> player = ObjectManager::instance->playerObject();
    return player && player->isDead();
}

void InstanceMode::DungeonFinishEnd() {
    WaveDungeon::DungeonFinishEnd();
    // A clear needs all three: no timeout, a player who is not dead and a run that was not
    // refused. A missing own player counts as not dead.
    const bool cleared = !isTimeout && !IsPlayerDead() && !refused_;
    // Must be set before Report, which may raise a gold clear to BONUSCLEAR; set afterwards, it
    // would wipe that out.
    clearType = cleared ? DUNGEONCLEARTYPE::CLEAR : DUNGEONCLEARTYPE::FAIL;
    if (cleared) {
        // The index counts from 1 for both kinds: level 2 gives 3, floor 12 gives 12. The
        // all-clear achievement goes by level, so towers do not count towards it.
        Achieve(rules_.clearAchievement, rules_.isTower ? curFloor_ : difficulty_ + 1);
        if (!rules_.isTower) Achieve(ACHIEVEMENT_TYPE::DUNGEON_ALL_CLEAR, difficulty_ + 1);
    }
    // Towers report the seconds left, the other modes the seconds played, whatever
    // deathReportsSecondsLeft says; that flag rules only the report of a death.
    Report(cleared, rules_.isTower ? static_cast<int>(playTime) : realPlayerTime());
}

void InstanceMode::OnRecvPlayerDead() {
    WaveDungeon::OnRecvPlayerDead();
    clearType = DUNGEONCLEARTYPE::FAIL;
    // With a limit of 180 and a death after 50 seconds, the exp mode reports 130 and the gold mode
    // 50.
    Report(false, rules_.deathReportsSecondsLeft ? static_cast<int>(playTime) : realPlayerTime());
}

void InstanceMode::Report(bool cleared, int seconds) {
    Network_Send& send = *Network_Send::instance;
    const GameDataInfo& data = HalcyraManager::instance->gameData;
    switch (rules_.type) {
        case DUNGEONTYPE::GOLD: {
            // A run refused for want of its reward row still reports its failure, so an empty
            // reward takes the row's place instead of a null pointer being followed.
            const Dungeon_Reward reward = RewardOf(data.gold_dungeon_reward, difficulty_)
                                              ? *RewardOf(data.gold_dungeon_reward, difficulty_)
                                              : Dungeon_Reward{};
            // A failed run still reports the default gold, as its own amount and as the total,
            // with clear gold and bonus at 0.
            if (!cleared)
                return send.C2G_Result_GoldDungeon_Packet(difficulty_, false, seconds, reward.reward_default_gold, 0, 0,
                                                          reward.reward_default_gold);
            int bonus = reward.bonus_clear_gold;
            clearType = DUNGEONCLEARTYPE::BONUSCLEAR;
            // Finishing exactly on the bonus time still earns the bonus. With default 100, clear
            // 50, bonus 20 and a bonus time of 30, a clear in 30 seconds totals 170 and one in 31
            // totals 150.
            if (seconds > reward.bonus_clear_time) {
                clearType = DUNGEONCLEARTYPE::CLEAR;
                bonus = 0;
            }
            return send.C2G_Result_GoldDungeon_Packet(difficulty_, true, seconds, reward.reward_default_gold,
                                                      reward.reward_clear_gold, bonus,
                                                      bonus + reward.reward_default_gold + reward.reward_clear_gold);
        }
        case DUNGEONTYPE::EXP: {
            const Dungeon_Reward* reward = RewardOf(data.exp_dungeon_reward, difficulty_);
            const int kills = GetKillCount();
            // Kills count in a failure too, up to the cap: 12 kills at 50 each with a cap of 500
            // report 500.
            const int exp = reward ? std::min(reward->max_exp, kills * reward->monster_exp) : 0;
            return send.C2G_Result_ExpDungeon_Packet(difficulty_, cleared, seconds, kills, exp);
        }
        case DUNGEONTYPE::DAY: {
            const int day = static_cast<int>(HalcyraManager::instance->systemTime.DayOfWeek());
            return send.C2G_Result_DayDungeon_Packet(difficulty_, day, cleared, seconds);
        }
        case DUNGEONTYPE::ELITE: return send.C2G_Exit_Elite_Packet(difficulty_, cleared, seconds);
        case DUNGEONTYPE::EQUIP: return send.C2G_Exit_Equip_Packet(difficulty_, cleared, seconds);
        case DUNGEONTYPE::SHADOW: return send.C2G_Exit_Shadow_Packet(difficulty_, cleared, seconds);
        case DUNGEONTYPE::INFINITYTOWER: return send.C2G_Exit_InfinityTower_Packet(curFloor_, cleared, seconds);
        case DUNGEONTYPE::HONORTOWER: return send.C2G_Exit_InfinityHonor_Packet(curFloor_, cleared, seconds);
        default: return;
    }
}

// --- The modes ---

SingleDungeon_Gold::SingleDungeon_Gold() : InstanceMode(kGold) {}
void SingleDungeon_Gold::Describe(Type<SingleDungeon_Gold>& type) {
    type.Base<InstanceMode>();
}

// The coins are only a sight; the gold of the run is what the report says.
void SingleDungeon_Gold::OnRecvMonsterDead(int oID) {
    // No coin is dropped for a monster whose data or body is already gone.
    if (!ObjectManager::instance) return;
    const Shared<ObjectData> dead = ObjectManager::instance->GetObject(oID);
    if (dead && dead->gameObject) ObjectManager::CreateItemCoin(ObjectManager::instance->playerUID, dead->Position());
}

SingleDungeon_Exp::SingleDungeon_Exp() : InstanceMode(kExp) {}
void SingleDungeon_Exp::Describe(Type<SingleDungeon_Exp>& type) {
    type.Base<InstanceMode>();
}

SingleDungeon_Day::SingleDungeon_Day() : InstanceMode(kDay) {}
void SingleDungeon_Day::Describe(Type<SingleDungeon_Day>& type) {
    type.Base<InstanceMode>();
    type.Field("arrTrigger", &SingleDungeon_Day::arrTrigger).Optional();
}

void SingleDungeon_Day::OnStart() {
    // Set before the base's start, so that rows picked from then on are filtered by today and not
    // by the initial 0.
    todayIndex = HalcyraManager::instance->serverDay();
    InstanceMode::OnStart();
}

std::vector<XML_Respawn_Data> SingleDungeon_Day::getMonsterList() {
    // Asking for the wave's rows also moves the scenery on: in wave 1 only arrTrigger[1] is on.
    // Empty entries are skipped, and a wave past the end of the list switches all of them off.
    for (size_t i = 0; i < arrTrigger.size(); ++i) {
        if (arrTrigger[i]) arrTrigger[i]->SetActive(static_cast<int>(i) == curWave_);
    }
    return InstanceMode::getMonsterList();
}

bool SingleDungeon_Day::KeepsRow(const XML_Respawn_Data& row) const {
    return InstanceMode::KeepsRow(row) && row.dayofweek == todayIndex;
}

SingleDungeon_Elite::SingleDungeon_Elite() : InstanceMode(kElite) {
    showsStartMarkAfterBoss_ = true;
}
void SingleDungeon_Elite::Describe(Type<SingleDungeon_Elite>& type) {
    type.Base<InstanceMode>();
}

void SingleDungeon_Elite::DungeonInitStart() {
    // Replaces the base's preparation altogether, so the flags are set by hand. A refusal is not
    // tested here; DungeonInitEnd still catches it.
    isGameReady_ = true;
    isGameLoading_ = false;
}

SingleDungeon_Equip::SingleDungeon_Equip() : InstanceMode(kEquip) {}
void SingleDungeon_Equip::Describe(Type<SingleDungeon_Equip>& type) {
    type.Base<InstanceMode>();
}

ShadowDungeon::ShadowDungeon() : InstanceMode(kShadow) {}
void ShadowDungeon::Describe(Type<ShadowDungeon>& type) {
    type.Base<InstanceMode>();
}

void ShadowDungeon::OnStart() {
    // The class must be known before any rows are picked. getOtherPlayerClass gives out the same
    // value, so the rows and the class told to others agree.
    setOtherPlayerClass(HalcyraManager::instance->shadowClassType);
    InstanceMode::OnStart();
}

bool ShadowDungeon::KeepsRow(const XML_Respawn_Data& row) const {
    return InstanceMode::KeepsRow(row) && row.classtype == class_;
}

InfinityTower::InfinityTower() : InstanceMode(kInfinity) {}
void InfinityTower::Describe(Type<InfinityTower>& type) {
    type.Base<InstanceMode>();
}

Routine InfinityTower::RunningNextWaveDirection() {
    co_await FloorBanner();
}

// --- The honor tower ---

FreeFightTower::FreeFightTower() : InstanceMode(kHonor) {}
void FreeFightTower::Describe(Type<FreeFightTower>& type) {
    type.Base<InstanceMode>();
    type.Method("OnRecvPlayerInfo_HONNOR", &FreeFightTower::OnRecvPlayerInfo_HONNOR);
}

Routine FreeFightTower::RunningNextWaveDirection() {
    co_await FloorBanner();
}

void FreeFightTower::OnCreate() {
    // Paired with the removal in OnDestroy, so that the message is not sent to a node that is
    // gone.
    CommonUtil::AddSendMSGObject(Messages::OnRecvPlayerInfo_HONNOR, &GetNode());
    InstanceMode::OnCreate();
}

void FreeFightTower::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvPlayerInfo_HONNOR, &GetNode());
    InstanceMode::OnDestroy();
}

// The floor's holder must be in the honor list that the tower screen fetched.
bool FreeFightTower::ReadSetup() {
    // Without an own player ReadFloor has given 0, which no holder can match, so the check is made
    // against floor 1. DungeonInitStart reads the floor again.
    if (!ObjectManager::instance || !ObjectManager::instance->playerObject()) curFloor_ = 1;
    if (!InstanceMode::ReadSetup()) return false;
    if (Opponent()) return true;
    LogWarning("No holder of honor floor {}", curFloor_);
    return false;
}

// Floors count from 1 and the list from 0, so floor 3 is held by list[2]. The entry itself may be
// empty, so callers must test the result.
Shared<PlayerData> FreeFightTower::Opponent() const {
    if (!ObjectManager::instance || !ObjectManager::instance->playerData) return nullptr;
    const auto& list = ObjectManager::instance->playerData->playerListByHonor;
    if (curFloor_ < 1 || curFloor_ > static_cast<int>(list.size())) return nullptr;
    return list[curFloor_ - 1];
}

// The countdown waits for the holder: it starts once the holder's record is at hand, not before.
void FreeFightTower::DungeonInitStart() {
    // The floor may differ from the one checked in ReadSetup, so the holder is looked up again,
    // and a floor without one refuses the run here.
    ReReadFloor();
    if (refused_) return;
    const Shared<PlayerData> opponent = Opponent();
    if (!opponent) {
        refused_ = true;
        return;
    }
    // Must be set before either branch: the ready-made opponent is handed over at once, and
    // OnRecvPlayerInfo_HONNOR drops any record that comes while this is false.
    waitsForHolder_ = true;
    if (opponent->nPID != 0 && opponent->nPID <= kHighestRealPlayer) {
        // Holds the run back until the reply arrives, which sets the flag again and starts the
        // countdown.
        isGameReady_ = false;
        Network_Send::instance->C2G_PlayerInfo(opponent->szName, RPAIT_INFINITY_HONNOR);
    } else {
        OnRecvPlayerInfo_HONNOR(opponent);
    }
}

void FreeFightTower::OnRecvPlayerInfo_HONNOR(const Shared<PlayerData>& player) {
    // A record that comes while no holder is awaited would start a second countdown in the middle of the fight.
    if (!player || !std::exchange(waitsForHolder_, false)) return;
    // Putting the full record in the holder's place makes Opponent, and through it
    // otherPlayerLoad, use it for the fight. An empty record does not get this far and leaves the
    // wait on, so a later one is still taken.
    if (ObjectManager::instance && ObjectManager::instance->playerData) {
        auto& list = ObjectManager::instance->playerData->playerListByHonor;
        if (curFloor_ >= 1 && curFloor_ <= static_cast<int>(list.size())) list[curFloor_ - 1] = player;
    }
    isGameReady_ = true;
    // The countdown is started here because this mode's DungeonInitStart does not call the base's.
    StartRoutine("RunningDirection", RunningDirection());
}

// The copy is the holder's own record, revived and made a monster. Its body is the class's, and so is the height of
// the name over its head, as over any player's: the record, made from a list, holds none.
std::string FreeFightTower::otherPlayerLoad(Shared<ObjectData>& object) {
    const Shared<PlayerData> opponent = Opponent();
    if (!opponent || !opponent->objectData) return {};
    object = opponent->objectData;
    // The object is shared with the record in the list, so health, state and the monster mark are
    // changed there as well.
    object->status.cur_hp = object->status.max_hp();
    object->SetGState(0);
    object->isMonster = true;
    object->orgPos.scale = Vec3(1);
    // The first row of the holder's class gives both the height and the path. If no row matches,
    // the path is empty although the object has already been handed out.
    for (const TXGameTable::XML_Char& row : GetTable<XML_Char_Table>()->character) {
        if (row.class_type != opponent->charType.byClass) continue;
        object->objHeight = row.dmguiheight;
        return row.path;
    }
    return {};
}

}  // namespace halcyra
