// Everything that the client knows of one player character. The packet handlers fill it and the screens read it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "base/ordered_map.h"
#include "data/records/char_type.h"
#include "data/records/game_types.h"
#include "data/records/guild_data.h"
#include "data/records/item_data.h"
#include "data/records/members.h"
#include "data/records/party_member.h"
#include "data/records/progress_records.h"
#include "engine/scene/ref.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/session_codes.h"

namespace halcyra {

class GuardianAI;
class GuardianData;
class Node;
class ObjectData;
namespace TXGameTable {
struct XML_Guardian;
struct XML_Skill;
}  // namespace TXGameTable

class PlayerData : public std::enable_shared_from_this<PlayerData> {
public:
    struct ActiveSkillInfo {
        float time = 0;  // seconds of cool-down left
        float coolTime = 0;
        int level = 0;
        int mp_spend = 0;
        int hp_spend = 0;
        bool autoLock = false;  // left out of automatic battle
        bool isActiveSkill = true;
    };
    using FriendMembers = std::vector<Shared<FriendMember>>;

    static constexpr int FriendMaxCount = 30;
    static constexpr uint16_t kNoEmptySlot = 0xFFFF;

    // --- Identity ---

    AdminType adminType = A_USER;
    std::string szName;
    int nPID = 0;
    int nOID = 0;
    bool isMyPlayer = false;  // one of the signed-in account's characters
    CharType charType;
    uint8_t Tutorial = 0;  // 0 until the intro has been played
    Shared<ObjectData> objectData;

    // Only what the character list shows; the live values are in the object's status.
    int nAdmin = 0;
    int nLevel = 0;
    int64_t nLoginTime = 0;
    int maxHP = 0;
    int curHP = 0;
    int maxMP = 0;
    int curMP = 0;
    int64_t exp = 0;
    int combatPoint = 0;

    // Builds the high-detail copy that screens show into `gameObject`, and broadcasts "RecvLoadingDoneHighPlayer"
    // once its body is there.
    void MakeGameObject(const std::string& path);
    Ref<Node> gameObject;

    // --- Place ---

    int nMapID() const { return mapID_; }
    // Also derives the map flags below from the map's row.
    void SetMapID(int mapID);
    bool isPvpMap() const { return isPvpMap_; }

    std::string currentMapSubType;
    bool isSinggleMap = false;
    bool isRaid = false;
    bool isGuildRaid = false;
    bool isTradeTaxDec = false;
    int curWorldBossState = 0;
    uint8_t channel = 0;
    bool isTelRevival = false;
    float partyTelCoolTime = 0;
    float currEscapeTime = 0;
    float distFromPlayer = 0;

    // --- Inventory ---

    // Free places in the bag; worn items take one too.
    int currInventoryCount() const;
    // Counts neither worn nor locked stacks.
    int GetItemTotalCount(int itemIndex) const;
    Shared<ItemData> GetMinCountItem(int itemIndex) const;
    // The position in `itemBaseSlot`, one less than the slot number, or kNoEmptySlot.
    uint16_t GetEmptySlotNum() const;
    void RemoveBaseSlot(int64_t itemUID);
    void RemoveBaseSlot(uint16_t slotNum);
    // The slot in which to wear an item: the second one of a pair when only the first is taken.
    uint16_t GetEquipItemSlotNum(ITEM_EQUIP_SLOT slot) const;
    uint64_t GetMyMoney(ITEM_MONEY_TYPE currency) const;
    // Offers a potion to a quick slot, which takes it if the player's potion option prefers it.
    void SetHpPotionItem(const Shared<ItemData>& potion);
    void SetMpPotionItem(const Shared<ItemData>& potion);

    OrderedMap<int64_t, Shared<ItemData>> itemList;  // by unique id; everything but currencies
    ItemList activeItemList;                         // worn
    ItemList MoneyList;
    std::vector<int64_t> itemBaseSlot;  // the unique id in each bag slot, or 0
    int MY_INVENTORY_COUNT = 0;
    bool isinititem = false;  // the worn list has been replaced since the last load
    int64_t ActiveHPPotionItem_IID = 0;
    int64_t ActiveMPPotionItem_IID = 0;
    int ActiveHPPotionItem = 0;
    int ActiveMPPotionItem = 0;

    // --- Skills ---

    // Learns a skill or a new level of it; a new active skill takes the first free pad slot.
    void UpdateMySkill(int skillIndex, int level);
    // Learns any skill, a guardian's too, and leaves the slots alone.
    void AddToMySkillList(int skillIndex, int level);
    // Forgets a passive skill and the values that it granted.
    void RemovePassiveSkill(int skillIndex);
    void ClearMySkill();
    bool IsUsedSkill(int skillIndex) const;
    bool isEquipSkill(int skillIndex) const { return IsUsedSkill(skillIndex); }
    // Slots count from 0 here...
    int useSkillBySlot(int slot) const;
    // ...and from 1 here.
    void SetMyUseSkill(int slotNumber, int skillIndex);
    int GetSkillLevel(int skillIndex) const;
    // Runs every count-down of the record for one frame.
    void UpdateSkillCoolTime();
    void InitCoolTime();

    OrderedMap<int, Shared<ActiveSkillInfo>> ActiveSkillList;
    OrderedMap<int, int> PassiveSkillList;  // index to level
    std::array<int, 8> UseSkillList{};
    bool areSkillSlotsLoaded = false;  // from the device's settings
    std::vector<int> normalAttackList;

    // Granted by passive skills.
    int skill_cast_time_decrease = 0;
    int target_count_inc = 0;
    int double_dmg_prob = 0;
    int mp_absorb_by_critical = 0;
    int guuner_dmg_per = 0;

    // The signature skill of the worn weapon.
    int64_t signature_uid = 0;
    int signature_index = 0;
    int signature_level = 0;
    int rageCurrent = 0;
    int rageMax = 0;

    // --- Guardians ---

    int guardian_Index() const { return guardianIndex_; }
    // Dismisses the guardian and summons the one of that index, if it is not 0.
    void ChangeGuardian(int guardianIndex);
    // Only stores the index.
    void setGuardian_Index(int guardianIndex) { guardianIndex_ = guardianIndex; }
    int guardian_level() const { return guardianLevel_; }
    void SetGuardianLevel(int level);
    void MakeGuardian();
    Ref<GuardianAI> guardianAi() const;

    Ref<Node> guardianObject;
    Row<TXGameTable::XML_Guardian> guardianData;
    OrderedMap<int, Shared<GuardianData>> GuardianList;
    std::array<int, 6> UseGuardianList{};
    bool guardian_autoSummonCheck = false;
    float currGuardianGlobalCoolTime = 0;
    float currGuardianGlobalCoolTime2 = 0;

    // --- Party, friends and mail ---

    bool CheckPartyMember(std::string_view name) const;
    bool CheckPartyMember(int pid) const;
    // This player's own entry for the party list.
    Shared<PartyMember> GetCreateMyInfo() const;
    void SortPartyList();

    static void FriendListDelete(FriendMembers& list, int pid);
    void FriendShipSend(int pid, FRIEND_POINT_STATE state);
    void FriendShipRecv(int pid, FRIEND_POINT_STATE state);
    bool CheckMyFriend(int pid) const;
    void SortFriendList();
    void DeleteMailData(int mailID);

    std::vector<Shared<PartyMember>> List_PartyMembers;
    int PARTY_LEADER_ID = 0;  // an object id
    int AutoAccept = 1;
    int PLAY_RAID_INDEX = 1;
    FriendMembers FriendList;
    FriendMembers FriendRequestList;
    FriendMembers FriendRecvList;
    FriendMembers FriendRecommendList;
    std::vector<Shared<MailData>> MailList;

    // --- Guild ---

    // Whether both players are members, not just applicants, of one guild.
    bool CheckGuildMember(const PlayerData& other) const;
    void AddGuildRaidData(const Shared<GuildRaidData>& raid);
    bool CehckOpenGuildRaidData() const;
    // The first guild raid that has not expired.
    Shared<GuildRaidData> GetCurRaidData() const;

    int GID = 0;
    int G_Rank = GR_NONE;
    int G_Mark = 0;
    std::string G_Name;
    Shared<GuildData> guildData;
    std::vector<Shared<GuildRaidData>> guild_raidDataList;
    bool IsCastleDefense = false;
    int64_t GuildPenaltyTime = 0;
    int pkp_revenge_accept_count = 0;

    // --- Runes, counters and achievements ---

    void AddRune(const Shared<RuneData>& rune);
    int GetRunTypeLevel(int runeType) const;
    void AddEtc_CountData(const Shared<EtcpCountData>& counter);
    Shared<EtcpCountData> GetEtc_CountData(int index) const;

    std::vector<Shared<RuneData>> RuneDataList;
    OrderedMap<int, Shared<EtcpCountData>> etc_countList;
    int achievement_level = 0;
    int achievement_exp = 0;
    uint8_t achievement_reward_daily_all_receive = 0;
    uint8_t achievement_reward_weekly_all_receive = 0;
    uint8_t achievement_reward_monthly_all_receive = 0;

    // --- Arena ---

    void ResetPvpBuffs() { pvpBuffs.fill(0); }

    PVP_OPPONENT_GRADE grade = POG__HIGH;
    int rankByPVP = 0;
    int rankByHonor = 0;
    Shared<PlayerData> battlePlayer;
    std::vector<Shared<PlayerData>> playerListByHonor;
    std::vector<Shared<PlayerData>> playerListByPVP;
    std::array<uint8_t, 5> pvpBuffs{};

    // --- Player killing ---

    // The PK_MODE_TYPE masks that the server last confirmed.
    int Pk_mode_type_flag() const { return pkMode_; }
    void SetPkModeTypeFlag(int mode);
    // Proposes to the server the mode that follows from the player's choices, if it is not the present one...
    void SendPkState(bool isPk) const;
    // ...or in any case.
    void SendForecedPkState(bool isPk) const;
    bool IsEnemyPlayer(int pid) const;

    bool isPartyAttack = false;
    bool isGuildAttack = false;
    int tempSavePkMode_flag = 0;  // the mode to go back to when confusion ends
    int CounterAttack = 0;
    int AutoPkOption = 0;
    uint8_t isShowTargetUI = 0;
    uint8_t PvpGrade = 0;
    uint8_t pkp_grade = 0;
    uint8_t pkGState = 0;
    int pkLevel = 0;
    int64_t pkTime = 0;
    // Players marked as attackers, with the game time at which each was marked.
    OrderedMap<int, float> enemyList;
    // By BlackListMember::Win, then by player id.
    std::map<uint8_t, OrderedMap<int, Shared<BlackListMember>>> Pk_BlackList{{0, {}}, {1, {}}};

private:
    // Returns whether it is an active skill that was not known before.
    bool Learn(const TXGameTable::XML_Skill& skill, int level);
    void GrantPassiveValues(int skillIndex, int level);
    void PlaceInFreeSlot(int skillIndex);
    int ProposedPkMode(bool isPk) const;
    void ExpireAttackerMarks();

    int mapID_ = 0;
    bool isPvpMap_ = true;
    int guardianIndex_ = 0;
    int guardianLevel_ = 0;
    int pkMode_ = 0;
};

}  // namespace halcyra
