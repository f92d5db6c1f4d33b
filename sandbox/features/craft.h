// Crafting by the recipes of the craft table: the server checks the materials, the gold and the bag's room itself,
// and answers a refusal with its reason.
#pragma once

#include <optional>

#include "net/protocol/progress_protocols.h"
#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Craft final : public Feature {
public:
    explicit Craft(GameServer& gameServer);

    // Refuses the next request for that reason, whatever it holds.
    std::optional<CRAFT_REFUSAL> refusal;

private:
    void Make(Player& player, PacketReader& request);
    void Refuse(Player& player, CRAFT_REFUSAL reason, int recipeIndex) const;
};

}  // namespace halcyra::sandbox
