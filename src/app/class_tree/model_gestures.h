// Turns a model by a drag in the middle of the window, and zooms its camera by the wheel or a pinch.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace halcyra {

struct Touch;

class ModelGestures {
public:
    // Call it once a frame. `restPosition` is the camera's local position before any zoom.
    void Step(Node& model, Node& camera, Vec3 restPosition);

private:
    struct Pinch {
        float spread = 0;
        float depth = 0;
    };

    void Turn(Node& model, const Touch& touch);
    void Zoom(Node& camera, const Touch& first, const Touch& second);

    std::optional<Quat> rotationAtPress_;
    std::optional<Pinch> pinch_;
};

}  // namespace halcyra
