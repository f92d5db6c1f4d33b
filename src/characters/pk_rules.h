// The conditions from which the rules on attacking another player are put together.
#pragma once

namespace halcyra {

class ObjectData;

// A person's character: neither a monster nor the arena's copy of a player.
bool IsRealPlayer(const ObjectData& object);
bool StandsInSafeZone(const ObjectData& object);
bool IsBelowPkLevel(const ObjectData& object);
// A ban on player killing does not hold in a free zone.
bool IsBannedAttacker(const ObjectData& attacker);
bool IsBannedTarget(const ObjectData& attacker, const ObjectData& target);
// Unless the attacker's mode allows attacks on the party, or on the guild.
bool SparesPartyMember(const ObjectData& attacker, const ObjectData& target);
bool SparesGuildMate(const ObjectData& attacker, const ObjectData& target);
// The same, where those who have only applied count as members too.
bool SparesGuildMateOrApplicant(const ObjectData& attacker, const ObjectData& target);

// The system strings that tell why an attack was refused.
namespace Refusal {
inline constexpr int kOwnLevel = 5203;
inline constexpr int kTargetLevel = 20032;
inline constexpr int kOwnSafeZone = 20043;
inline constexpr int kAlly = 20044;
inline constexpr int kTargetSafeZone = 20045;
inline constexpr int kOwnBan = 20065;
inline constexpr int kTargetBan = 20066;
}  // namespace Refusal

}  // namespace halcyra
