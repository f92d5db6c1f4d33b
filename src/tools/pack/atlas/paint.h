// The colours and gradients of atlas descriptions.
#pragma once

#include <string_view>
#include <vector>

#include "base/math.h"

namespace halcyra {

// Evenly spaced colours between blanks. Each is RRGGBB followed by any of "+30" (30% towards white), "-30" (towards
// black) and "/30" (30% opaque).
class Gradient {
public:
    Gradient() = default;
    // Throws an Error for a text of another form.
    explicit Gradient(std::string_view text);

    bool Empty() const { return stops_.empty(); }
    // With premultiplied alpha.
    Vec4 At(float position) const;

private:
    std::vector<Vec4> stops_;
};

}  // namespace halcyra
