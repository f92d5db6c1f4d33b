// The party's requests with the local checks that the party window, the HUD party panel, the go-to-member box and the
// player menu share. Each caller keeps its own order of checks, so these are the single tests and the sends after
// them; a test that refuses shows its warning and answers true.
#pragma once

#include <string>

#include "base/checked.h"

namespace halcyra {

class PartyMember;

namespace PartyActions {

// Go-to-member is also refused by a world boss at the member's map, a recall by one at the player's own.
enum class Teleport { GoTo, Recall };

// --- Texts that the party window and the HUD party panel both show ---

inline constexpr int kNoSelectionRecallText = 5101;
inline constexpr int kSelfRecallText = 5102;
inline constexpr int kGoToRefusedText = 5117;
inline constexpr int kRecallRefusedText = 5118;
inline constexpr int kBanishText = 20081;
inline constexpr int kLeaderText = 20082;
inline constexpr int kNotLeaderText = 20142;

// --- Party teleport checks ---

// The cool-down that go-to-member and recall share: warning 20141 with the whole seconds left.
bool RefusedByCoolDown();
// The obstacle state of the member's world object, when the client knows it, or of the player's own.
bool IsObstructed(const PartyMember& member);
// An instance map on either side, or a world boss where the teleport leads.
bool MapsRefuse(const PartyMember& member, Teleport kind);

// Auto battle off, the player's errand dropped, then the request.
void GoToMember(const PartyMember& member);
// The request, and warning 5103 with the member's name when it was sent.
void Recall(const PartyMember& member);

// --- Invitation checks ---

// Raid matching (20073), the player's own death (20086), and on a guild-raid map a player outside the guild (20155).
bool RefusedByRaidMatching();
bool RefusedByDeath();
bool RefusedOutsideGuild(int pid);
// The three in that order, then the request; true when it was sent.
bool Invite(const std::string& name, int pid);

// --- The member list ---

// The local player's party member of that object id; empty when there is none (any more).
Shared<PartyMember> FindMember(int oid);
// Warning 20209 when the local player is in no party.
bool RefusedWithoutParty();
bool IsLeader();

}  // namespace PartyActions
}  // namespace halcyra
