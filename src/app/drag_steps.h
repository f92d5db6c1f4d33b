// Follows the held pointer sideways, in steps that are large enough to be meant.
#pragma once

#include <optional>

namespace halcyra {

class DragSteps {
public:
    // Call it once a frame. Gives layout units, positive to the right; small moves give 0 and add up.
    float Step();
    void Reset() { from_.reset(); }

private:
    std::optional<float> from_;
};

}  // namespace halcyra
