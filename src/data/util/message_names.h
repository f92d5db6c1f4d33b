// Every named message of the game, with the type of its one argument. A receiver is any described method of the
// same name; the registered ones (SendMSGObject) reach only the nodes that registered, the others every active
// component. A test checks that each message has a receiver of a fitting shape, or says here why it has none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/checked.h"
#include "data/records/members.h"
#include "data/util/messages.h"
#include "ui/shell/ui_type.h"

namespace halcyra {
class ItemData;
class PlayerData;
}  // namespace halcyra

namespace halcyra::Messages {

// --- Registered receivers ---

// The player's currencies changed.
inline const Message<> OnRecvMoney{"OnRecvMoney"};
// An owned item changed: its unique id.
inline const Message<int64_t> OnRecvChangeItem{"OnRecvChangeItem"};
// A skill was learned or its level changed: its index.
inline const Message<int> OnRecvSkillInfo{"OnRecvSkillInfo"};
// A world object's model finished loading: its object id.
inline const Message<int> RecvLoadingDoneObjectData{"RecvLoadingDoneObjectData"};
// The player's dungeon entrance counts arrived.
inline const Message<> OnRecvDungeonInfo{"OnRecvDungeonInfo"};
inline const Message<> OnRecvPvPRankInfo{"OnRecvPvPRankInfo"};
inline const Message<> OnRecvPlayerListByHONOR{"OnRecvPlayerListByHONOR"};
// The copy of an opponent, for the solo arena or the honor tower.
inline const Message<Shared<PlayerData>> OnRecvPlayerInfo_PVP{"OnRecvPlayerInfo_PVP"};
inline const Message<Shared<PlayerData>> OnRecvPlayerInfo_HONNOR{"OnRecvPlayerInfo_HONNOR"};
// An event guide was rewarded; its rows rebuild.
inline const Message<> Refresh{"Refresh"};
// A friend logged in or out; the friend list is sorted again.
inline const Message<> OnRecvFriendLogin{"OnRecvFriendLogin"};
inline const Message<> OnRecvFriendLogout{"OnRecvFriendLogout"};
// The player found by a name search; it is in no list.
inline const Message<FriendMember> OnRecvSearchNickName{"OnRecvSearchNickName"};
// The server refused a friend request: a FRIEND_ERROR.
inline const Message<int> OnRecvFriendError{"OnRecvFriendError"};

// --- Broadcasts ---

inline const Message<> OnRecvServerList{"OnRecvServerList"};
inline const Message<> OnRecvPlayerSlot{"OnRecvPlayerSlot"};
// The local player's model finished loading.
inline const Message<> RecvLoadingDonePlayer{"RecvLoadingDonePlayer"};
// A player's high-detail model finished loading and wears its items.
inline const Message<Shared<PlayerData>> RecvLoadingDoneHighPlayer{"RecvLoadingDoneHighPlayer"};
// The local player's health reached zero.
inline const Message<> OnRecvPlayerDead{"OnRecvPlayerDead"};
// A hit shown in single mode while no HUD exists: the damage.
inline const Message<int> OnRecvHitDamage{"OnRecvHitDamage"};
inline const Message<std::string> OnRecvMapName{"OnRecvMapName"};
inline const Message<> OnRecvMapInfo{"OnRecvMapInfo"};
// The friend recommendations may be asked for again.
inline const Message<> OnRecvRecommendCoolTime{"OnRecvRecommendCoolTime"};
// Somebody asked to be the player's friend.
inline const Message<FriendMember> OnRecvFriendRecv{"OnRecvFriendRecv"};
// The player has a new friend.
inline const Message<> OnRecvFriendAccept{"OnRecvFriendAccept"};
// A screen was left by its title bar: the volumes are stored.
inline const Message<> SaveVolumeToDevice{"SaveVolumeToDevice"};
inline const Message<> OnRecvResetFloor{"OnRecvResetFloor"};
// The server refused a new character: the text to show.
inline const Message<std::string> OnRecvCreateFail{"OnRecvCreateFail"};
// A quest was finished or rewarded.
inline const Message<> SetQuestList{"SetQuestList"};
inline const Message<> SingleDungeonStart{"SingleDungeonStart"};
// A skill slot changed.
inline const Message<> OnRecvSkillSlot{"OnRecvSkillSlot"};
// The tower's floor list stopped on a floor.
inline const Message<int> OnRecvChallengeFloor{"OnRecvChallengeFloor"};
// The workshop's sort popup closed: the list it was given, in the order chosen. The shown tab lays it out.
inline const Message<std::vector<Shared<ItemData>>> SetUIRefreshList{"SetUIRefreshList"};

// --- The intro tutorial ---

// The running tutorial scene changed: its number, the old one's close first.
inline const Message<int> OnRecvSceneOpen{"OnRecvSceneOpen"};
inline const Message<int> OnRecvSceneClose{"OnRecvSceneClose"};
// Named by the tutorial scene's triggers, with their scene number.
inline const Message<int> OnRecvSceneStart{"OnRecvSceneStart"};
inline const Message<int> OnRecvCloseIndoor{"OnRecvCloseIndoor"};
// The guardian form: false from the tutorial, true from the guardian-skill window's button.
inline const Message<bool> OnRecvCombineGudian{"OnRecvCombineGudian"};
// A client-run monster died: its object id.
inline const Message<int> OnRecvDeadObject{"OnRecvDeadObject"};
// A skill's hit time passed in single mode: the skill's number.
inline const Message<int> OnRecvSkillHit{"OnRecvSkillHit"};
// A talk with an index ended: the index.
inline const Message<int> OnRecvCompleteTalk{"OnRecvCompleteTalk"};

// Sent while the tutorial runs, for steps that could wait for them; no step does, so nothing receives them.
inline const Message<> OnRecvGuardianRunSkill{"OnRecvGuardianRunSkill", Unreceived::Hook()};
inline const Message<UI_TYPE> OnRecvOpenMenu{"OnRecvOpenMenu", Unreceived::Hook()};
inline const Message<> OnRecvCloseMenu{"OnRecvCloseMenu", Unreceived::Hook()};
inline const Message<> OnRecvOpenItemInfo{"OnRecvOpenItemInfo", Unreceived::Hook()};
inline const Message<> OnRecvClickItemTab{"OnRecvClickItemTab", Unreceived::Hook()};
// The player asked to wear an item: its unique id.
inline const Message<int64_t> OnRecvItemEquip{"OnRecvItemEquip", Unreceived::Hook()};

}  // namespace halcyra::Messages
