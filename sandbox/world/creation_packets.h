// The packets that bring a player or an NPC into a client's view, and the runs of fields that others share with them.
#pragma once

#include "sandbox/world/actors.h"

namespace halcyra::sandbox {

Packet CreationPacket(Actor& actor, double now);

// Realm, race, gender, class and shape.
void WriteCharType(Packet& packet, const Character& character);
// A count, then each item's index and enchant level.
void WriteWornItems(Packet& packet, const Character& character);
// The index, the seconds left and the level.
void WriteBuff(Packet& packet, const Buff& buff, double now);

}  // namespace halcyra::sandbox
