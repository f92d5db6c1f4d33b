// Builds every request to the lobby and the game server, and sends it at once through the current connector.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/checked.h"
#include "base/files.h"
#include "base/math.h"
#include "engine/scene/global.h"
#include "net/protocol/item_protocol.h"
#include "net/protocol/store_codes.h"

namespace halcyra {

class AchievementData;
class Connector;
class ItemData;

using ItemList = std::vector<Shared<ItemData>>;

class Network_Send {
public:
    static constexpr Global<Network_Send> instance{};

    // --- State (network_send/session.cpp) ---

    // While it is on the client simulates the world itself, and the start, movement, skill-use and target requests
    // send nothing.
    bool singleMode() const { return singleMode_; }
    void SetSingleMode(bool isOn);
    // Forgets what only held for the connection that has ended.
    void EndSession();

    // Seconds before the world registry may switch single mode off again.
    float singleCheckTime = 0;
    // C2G_START has been sent on this connection.
    bool isStartPacket = false;
    int preTargetOID = 0;

    // --- Session (network_send/session.cpp) ---

    // The two hellos run on the socket thread, so they touch nothing but their connector.
    static void C2L_Connect_Packet(Connector& connector);
    static void C2G_Connect_Packet(Connector& connector);
    void C2L_EnterLobby_Packet();
    void C2G_Login_Packet();
    void C2G_NewPc_Packet();
    void C2G_DELETEPC_Packet(int pID);
    void C2G_LoadPc_Packet();
    void C2G_Start_Packet();
    void C2G_RESTART_Packet();
    void C2G_R_Ping(uint8_t count);
    void C2G_Ping(uint8_t count);
    void Test_Send_Packet();

    // --- World (network_send/world.cpp) ---

    // `pos_y` is the height and `angle` the yaw in degrees.
    void C2G_PcMove_Walk_Packet(float pos_x, float pos_y, float pos_z, float angle);
    void C2G_PcMove_Run_Packet(float pos_x, float pos_y, float pos_z, float angle);
    void C2G_PcMove_Dash_Packet(float pos_x, float pos_y, float pos_z, float angle);
    void C2G_PcMove_Stop_Packet(float pos_x, float pos_y, float pos_z, float angle, int moveFlag);
    void C2G_Sp_Execute_Ready_Packet(int skill_Index);
    void C2G_Sp_Execute_Packet(int skill_Index);
    // Sent once for each change of target; 0 clears it.
    void C2G_Target_Packet(uint8_t active, int oID);
    void C2G_SKILL_LEARN(int skill_Index, int skill_Level);
    void C2G_SKILL_INIT(int skillindex);
    // `height` is in hundredths.
    void C2G_Teleport_Packet(uint8_t flag, int height, uint8_t channel);
    void C2G_Request_Attribute_Packet();

    // --- Bag and stores (features/item_requests.cpp) ---

    // Moves an item, which is also how it is put on and taken off.
    void C2G_ITEM_Packet(ITEM_PROTOCOL protocol, int Src_Inventory, int Src_SlotNumber, int Target_Inventory,
                         int Target_SlotNumber);
    // `index` is for the running quests only.
    void C2G_ITEM_USE_Packet(int64_t iid, int inventory, int slot_Number, int index);
    void C2G_ITEMBUY_SHOP_Packet(int npc_oid, int store_index, int goods_index, int num);
    void C2G_ITEMBUY_NPCSHOP_Packet(int npc_oid, int store_index, int goods_index, int num);
    void C2G_ITEM_SELL_Packet(int SellCount, int64_t iid, int inventory, int slot_Number, int count);
    // Sells whole stacks.
    void C2G_ITEM_SELL_BUNDLE_Packet(const ItemList& list);
    void C2G_INVENSLOT_EXTEND_Packet(int slot_count);
    // Locks an open item and opens a locked one.
    void C2G_Item_Lock(const ItemData& data);

    // --- Workshop (features/workshop_requests.cpp) ---

    // The requests whose lists can outgrow a frame answer false when nothing was sent.
    // `nLastValue` is the experience that is left over.
    bool C2G_Item_Levelup_Request(const ItemData& src_item, int level, int nLastValue, const ItemList& list);
    // `maprh_list` holds the protection stones.
    bool C2G_Item_Enchant_Request(ITEM_PROTOCOL protocol, const ItemData& src_item, const ItemList& maprh_list,
                                  const ItemList& scroll_list, int scroll_count);
    void C2G_Item_Promotion_Request(const ItemData& src_item, const ItemList& ston_list, int ston_count);
    void C2G_Item_Compose_Request(const ItemData& data, const ItemData& raw_data);
    void C2G_Item_Compose_Request2(const ItemData& data, const ItemData& raw_data);
    void C2G_Item_OptionChange_All(const ItemData& data);
    void C2G_Item_OptionChange_Select(const ItemData& data, int slot_number);
    void C2G_Item_Transcend(const ItemData& data, const ItemData& raw_data);
    void C2G_Item_Transcend_Upper(const ItemData& main, const ItemData& sub, const ItemData& stone);
    void C2G_Item_Signature_SkillUP(int64_t itemUID, int itemInven, int itemSlot, int64_t stoneUID, int stoneInven,
                                    int stoneSlot);
    void C2G_Item_Decomposition_Packet(ITEM_DECOMPOSITION_TYPE type, const ItemList& dataList);
    void C2G_Item_Decomposition(const ItemList& itemList);
    void C2G_Relase_Vested(const ItemData& vestedItem, const ItemList& scroll);
    bool C2G_Request_Item_Inheritance(const ItemData& mainitemData, const ItemData& materialItem,
                                      const ItemList& scrollDataList);

    // --- Trade (features/trade_requests.cpp) ---

    void C2G_Trade_Ask(std::string_view TradeTargetName);
    void C2G_Trade_Register_Item(const ItemData& data);
    void C2G_Trade_Answer(std::string_view TradeTargetName, int Key, int Answer);
    void C2G_Trade_Register_Diamond(int Count);
    void C2G_Trade_Lock_Item();
    void C2G_Trade_Lock_Diamond();
    void C2G_Trade_Confirm_Item();
    void C2G_Trade_Confirm_Diamond();
    void C2G_Trade_Cancel();

    // --- Dungeons, towers, the arena and the raid (features/dungeon_requests.cpp) ---

    void C2G_Enter_GoldDungeon_Packet(int level);
    void C2G_Enter_ExpDungeon_Packet(int level);
    void C2G_Enter_Shadow_Packet(int difficulty);
    void C2G_Enter_Elite_Packet(int difficulty);
    void C2G_Enter_Equip_Packet(int difficulty);
    void C2G_Enter_InfinityTower_Packet(int floor);
    void C2G_Enter_InfinityHonor_Packet(int floor);
    void C2G_Enter_DayDungeon_Packet(int level);
    void C2G_Enter_PVP_Packet(int pid, int grade, ByteView buffs, bool pvpPay);
    // The report of a cleared run also reaches the quests.
    void C2G_Result_GoldDungeon_Packet(int level, bool success, int clearTime, int GoldStart, int GoldEnd,
                                       int GoldClearTimeBonus, int GoldTotal);
    void C2G_Result_ExpDungeon_Packet(int level, bool success, int clearTime, int killCount, int exp_total);
    void C2G_Result_DayDungeon_Packet(int level, int day, bool success, int clearTime);
    void C2G_Exit_Shadow_Packet(int difficulty, bool clear, int playTime);
    void C2G_Exit_Elite_Packet(int difficulty, bool clear, int playTime);
    void C2G_Exit_Equip_Packet(int difficulty, bool clear, int playTime);
    void C2G_Exit_InfinityTower_Packet(int floor, bool clear, int playTime);
    void C2G_Exit_InfinityHonor_Packet(int floor, bool clear, int playTime);
    // Sent once in a duel, though both its end and the player's death report it.
    void C2G_Exit_PVP_Packet(bool clear, int pid, int playTime, int grade, ByteView buff);
    void C2G_RAID_MATCHING_ENTER(int raid_index);
    void C2G_RAID_MATCHING_LEAVE(int raid_index);
    void C2G_RAID_DUNGEON_CLEAR(int raid_index);
    void C2G_RAID_DUNGEON_FAIL(int raid_index);
    void C2G_RAID_DUNGEON_EXIT(int raid_index);
    void C2G_Trigger_Execute(int Trigger_Index, int Trigger_Step);
    void C2G_Exit_Dungeon_Packet();
    // `type` is a DUNGEON_TYPE.
    void C2G_Dungeon_Reset_Packet(int type);
    void C2G_MopUp_InfinityTower_Packet(int floor);
    void C2G_PVP_Reward(int rewardTier);
    // `etype` is a TIME_DUNGEON_TYPE; `ticket` is 1 to spend a ticket and 0 for a free entry.
    void C2G_Request_Etc_TimeDungeon_Start(int etype, int ticket);
    void C2G_Request_Etc_TimeDungeon_Enter(int etype);

    // --- Travel, revival, other players and rankings (features/etc_requests.cpp) ---

    // Teleports switch single mode at once. The world registry switches it off again on a shared map.
    void C2G_Teleport(int index, bool isSingle);
    void C2G_Teleport_Quest(int mapID, Vec3 position, int questNum, int step);
    void C2G_CashTeleport(int mapID, Vec3 position);
    // In single mode the buff is removed here, and nothing is sent.
    void C2g_Etcp_Cancel_Buff(int buff_index);
    void C2G_SRIRIT_BULLET_USE_Packet();
    void C2G_SRIRIT_BULLET_NOT_USE_Packet();
    // Type 0 revives on the spot for red diamonds, type 1 after a teleport to safety.
    void C2G_Etcp_Revival(int revivalType);
    void C2G_Etcp_Update_Gender_Bit(int genderBit);
    // 0 pays with gold, 1 with red diamonds.
    void C2G_Request_Etc_Recovery_Dec_Exp(int inputValue);
    void C2G_Request_Etc_Recovery_Dec_PK(int inputValue, int bufflevel);
    void C2G_PlayerList_PVP();
    void C2G_PlayerList_InfityHoner();
    // `type` is a REQUEST_PLAYER_ALL_INFO_TYPE.
    void C2G_PlayerInfo(std::string_view name, int type);
    void C2G_Request_Target_Player_Info_all(std::string_view target_Name, int RequestType);
    void C2G_PVP_RankingList(int start);
    void C2G_Request_Ranking_By_Level();
    void C2G_Request_Ranking_By_Level2();
    void C2G_Request_Ranking_By_Combat();
    void C2G_Billing_Item();
    void C2G_Etcp_Request_Gift_Item();
    void C2G_Request_Etc_Count_Update();

    // --- Party (features/party_requests.cpp) ---

    // False when it refused, and sent nothing.
    bool C2G_Party_Invite(std::string_view name);
    // True when it was sent.
    bool C2G_Party_ReCallMeMember(int leader_oid);
    void C2G_Party_GotoMember(int member_oid);
    void C2G_Party_Create();
    void C2G_Party_InviteAnswer(std::string_view strInviteName, bool party_answer);
    void C2G_Party_Leave();
    void C2G_Party_BanishMember(int target_oid);
    void C2G_Party_TransferLeader(int oid);
    void C2G_Party_Disband();
    void C2G_Party_RecallMemberAnswear(int LeaderOID, bool answer);
    void C2G_Party_Request(std::string_view targetName);
    void C2G_Party_AutoAccept(int autoaccept);

    // --- Friends (features/friend_requests.cpp) ---

    void C2G_Friend_NickNameSearch(std::string_view Name);
    void C2G_Friend_SearchRecommend();
    void C2G_Friend_Request(std::string_view Name);
    void C2G_Friend_Accept(int pid);
    void C2G_Friend_RecvReject(int pid);
    void C2G_Friend_RequestCancel(int pid);
    void C2G_Friend_Delete(int pid);
    void C2G_Friend_PointSend(int pid);
    void C2G_Friend_PointRecv(int pid);

    // --- Chat (features/chat_requests.cpp) ---

    // `type` is a CHAT_TYPE.
    void C2G_CHAT_Packet(int type, std::string_view msg);

    // --- Mail (features/mail_requests.cpp) ---

    void C2G_MAIL_Recv(int mid);
    void C2G_MAIL_RecvAll();

    // --- Quests and guides (features/quest_requests.cpp) ---

    // `questType` is a QUEST_TYPE.
    void C2G_Quest_Accept_Packet(int questType, int questIndex, int questStep);
    void C2G_Quest_Update_Value_Packet(int questType, int questIndex, int questStep, int val);
    void C2G_Quest_Complete_Packet(int questType, int questIndex, int questStep, int val);
    void C2G_Quest_Reward_Packet(int questType, int questIndex, int questStep, int val);
    void C2G_Quest_Update_Packet(int questType, int questIndex, int questStep, int val);
    // A guide that is accepted already is shown again instead. Answers false for one that is finished.
    bool C2G_SYSTEM_GUIDE_ACCEPT(int systemguideIndex);
    void C2G_SYSTEM_GUIDE_COMPLETE(int systemguideIndex);
    void C2G_SYSTEM_GUIDE_REWARD(int systemguideIndex);

    // --- Achievements, attendance and runes (features/achievement_requests.cpp) ---

    // No achievement request is sent before the server's list has arrived.
    void C2G_Achievement_Update_Value(const AchievementData& data);
    void C2G_Achievement_Update_Step(const AchievementData& data);
    void C2G_Achievement_Update_NotAdd_Step(const AchievementData& data);
    void C2G_Achievement_Complete(const AchievementData& data);
    void C2G_Achievement_Reward(const AchievementData& data);
    void C2G_Achievement_Daily_All_Complete(int completeCount, int totalCount);
    void C2G_Achievement_Weekly_All_Complete(int completeCount, int totalCount);
    void C2G_Achievement_Monthly_All_Complete(int completeCount, int totalCount);
    // `type` is an ATTENDANCE_TYPE.
    void C2G_ATTENDANCE(int type, int count, int reward);
    void C2G_Request_Rune_Level_Up(int rune_index, int nextlevel, const ItemList& itemList);

    // --- Guild (features/guild_requests.cpp) ---

    void C2G_Guild_Invite(std::string_view targetName);
    void C2G_Guild_Join_Request(std::string_view guildName);
    void C2G_Guild_Quit();
    // Expels a member, or turns an applicant down.
    void C2G_Guild_Purge(int Target_PID);
    void C2G_Guild_Enter_Raid(int guild_raid_index);
    void C2G_Guild_Create(std::string_view name);
    void C2G_Guild_Accept_Invite(int invite_PID, int Accept);
    void C2G_Guild_Join_Request_Cancel(std::string_view guildName);
    void C2G_Guild_Join_Accept(int Target_PID);
    void C2G_Guild_Dismiss();
    void C2G_Guild_Info_Bit(int g_info_bit);
    void C2G_Guild_Mark(int G_Mark);
    void C2G_Guild_Authority(int target_PID, int G_Rank);
    void C2G_Guild_Notice(std::string_view text);
    void C2G_Guild_Introduction(std::string_view text);
    void C2G_Guild_Request_Ranking_List();
    void C2G_Guild_Request_Search(std::string_view G_Name);
    void C2G_Guild_Attendance();
    void C2G_Guild_Donation(int DonationType);
    void C2G_Guild_Buff_Upgrade(int buff_slot, int buff_level);
    // `buff_buy_type` is a PAYMENT_TYPE.
    void C2G_Guild_Buff_Buy(int buff_slot, int buff_buy_type);
    void C2G_Guild_Request_Introduction(int gid);
    // `open_time` counts the openings of this period, from 1.
    void C2G_Guild_Open_Raid(int guild_raid_index, int open_time);
    void C2G_Guild_Request_Raid_Ranking(int raidIndex);

    // --- Castle (features/castle_requests.cpp) ---

    // Sent only once play has started.
    void C2G_Request_Castle_Info(int castle_id);
    void C2G_Request_Castle_Enter(int castle_id);
    void C2G_Request_Castle_Register_Bid(int castle_id, int guild_gold);
    void C2G_Request_Castle_Cur_Tax(int castle_id);
    void C2G_Request_Castle_Update_Tax(int castle_id, int tax_rate);

    // --- Player killing and revenge (features/pk_requests.cpp) ---

    void C2G_PK_Mode_Type_flag(int flag);
    void C2G_Pk_Mock(int O_Pid);
    void C2G_Pk_Attack_Add(int O_Pid);
    void C2G_Pk_Attack_Del(int O_Pid);
    void C2G_Pk_Revenge_Teleport(int O_Pid);
    void C2G_PK_Revenge_Insert_Request(int o_pid);
    void C2G_PK_Revenge_Accept_Request(int o_pid);
    void C2G_PK_Revenge_Delete_Request(int o_pid);
    void C2G_PK_Revenge_Teleport_Reuqest(int o_pid);

    // --- Guardians (features/guardian_requests.cpp) ---

    // Whether a piece list fits one request; the popups ask before their shows open. Neither builder sends a list
    // that does not.
    static bool GuardianPiecesFit(const ItemList& guardianPieceDataList);
    void C2G_Guardian_Lvelup_Packet(int guardianIndex, int finalLevel, int finalExp,
                                    const ItemList& guardianPieceDataList);
    void C2G_Guardian_Gradeup_Packet(int guardianIndex, const ItemList& guardianPieceDataList);
    // Ends a transformation first.
    void C2G_Guardian_Summon(int guardianIndex);

    // --- Crafting (features/craft_requests.cpp) ---

    // False when the request did not fit its frame and was never sent.
    bool C2G_Item_Craft_Create(int craft_table_index, int nCount, int need_cost, const ItemList& materials);

private:
    void SendMove(int moveFlag, Vec3 position, float angle) const;

    bool singleMode_ = false;
};

}  // namespace halcyra
