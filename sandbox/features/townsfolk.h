// A few scripted players who stroll about the town, so that a lone player has somebody to meet.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Townsfolk final : public Feature {
public:
    using Feature::Feature;

    // The town is empty of them until this is called.
    void MoveIn();

    void OnTick() override;

private:
    // A spot for the stroller of this id, clear of everybody else there.
    Vec3 SomewhereOnThePlaza(int oid);

    std::vector<int> strollers_;
};

}  // namespace halcyra::sandbox
