// Moves its node's local position along a line of points at an even speed.
#pragma once

#include <vector>

#include "engine/ui/tween.h"

namespace halcyra {

class PathTween : public Tween {
public:
    static void Describe(Type<PathTween>& type);

    std::vector<Vec3> points;

protected:
    void Apply(float share) override;
};

}  // namespace halcyra
