// Puts the parts of a costume's model on a character, in place of those that it wears.
#pragma once

#include <optional>

#include "data/records/char_type.h"
#include "engine/scene/node.h"

namespace halcyra {

// `body` is the node of the character's animator. The tagged parts move out of `costume`, and the rest of it is the
// caller's to destroy. With `look`, the face and the hair are fitted to what the new parts cover.
void SwapBodyParts(Node& body, Node& costume, std::optional<CharType> look);

}  // namespace halcyra
