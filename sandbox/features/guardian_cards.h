// Guardian cards broken down into guardian pieces: every named stack must be an unlocked guardian card of the bag
// that breaks down, named once and held in the count asked, and the pieces of one request stay within the cap that
// the client shows. Tests steer the outcome.
#pragma once

#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {

class GuardianCards final : public Feature {
public:
    explicit GuardianCards(GameServer& gameServer);

    // When set, every decomposition is refused with this system string, and the answer says it failed.
    int refusal = 0;

    static constexpr int kBagFullText = 5001;
    static constexpr int kTooManyText = 5011;
    static constexpr int kMissingText = 6002;

private:
    void Decompose(Player& player, PacketReader& request);
    // The warning, then the answer that no cards were broken down.
    static void Refuse(Player& player, int text);
};

}  // namespace halcyra::sandbox
