// The guilds of the realm's other adventurers, so that a lone player finds guilds to rank beside, to look up and to
// join.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::sandbox {

class RivalGuilds final : public Feature {
public:
    using Feature::Feature;

    // Founds each rival guild that the realm lacks, with its members, who never play. A guild whose name or whose
    // master's name somebody has taken already is left out.
    void Found();
};

}  // namespace halcyra::sandbox
