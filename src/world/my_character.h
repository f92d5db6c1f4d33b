// The questions that screens and rules ask about the character played on this device, answered in one place.
//
// There is no such character before one is chosen, between a logout and the next choice, and in tests that build a
// screen alone. Then every answer is the neutral one: level 0, class PC_END, no status and no money. A caller that
// must tell "no character" apart asks Exists().
#pragma once

#include <cstdint>

#include "data/records/game_types.h"
#include "data/records/item_data.h"
#include "net/protocol/object_codes.h"

namespace halcyra {
class CharacterStatus;
}

namespace halcyra::MyCharacter {

bool Exists();
int Level();
RZ_Network::PC_CLASS Class();
// Null when there is no character.
const CharacterStatus* Status();
uint64_t Money(ITEM_MONEY_TYPE currency);
// The currency records as the server sent them, for screens that show them all.
const ItemList& Currencies();

}  // namespace halcyra::MyCharacter
