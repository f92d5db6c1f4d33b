// The namespace of the numbers that the client and the servers agree on.
#pragma once

#include <cstdint>

namespace halcyra {

// The enums are unscoped because packets and records carry them as plain
// numbers, whose width each packet sets. Every member has its family's prefix,
// so the game names them without qualification.
namespace RZ_Network {}
using namespace RZ_Network;

}  // namespace halcyra
