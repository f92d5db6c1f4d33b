// A light that shines along its node's z axis or, with a range, from its node in all directions.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace halcyra {

// A surface gets the five lights that matter most to it.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    bool IsDirectional() const { return range <= 0; }
    LightSample Sample() const;

    Color color = kWhite;
    float intensity = 1;
    float range = 0;
    // Only the first such directional light throws them.
    bool shadows = false;
    // The layers that it shines on.
    LayerMask layers = LayerMask::All();

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
