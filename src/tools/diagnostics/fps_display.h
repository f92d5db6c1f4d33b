// Shows the smoothed frame time and frame rate in the screen's top left corner: its node's widget is the strip, and
// the label under it shows the text.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace halcyra {

class FPSDisplay : public Component {
public:
    static void Describe(Type<FPSDisplay>& type);

    // "16.7 ms (60 fps)"
    static std::string Reading(float frameSeconds);
    // In pixels, for a screen of that height.
    static int FontSize(int screenHeight);
    static glm::ivec2 LabelSize(glm::ivec2 screen);

    // The smoothed frame time in seconds.
    float deltaTime = 0;

protected:
    void Update() override;
};

}  // namespace halcyra
