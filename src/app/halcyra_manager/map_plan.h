// What one run of map loading is to build.
#pragma once

#include <string>

#include "base/math.h"

namespace halcyra {

struct MapPlan {
    std::string scene;
    std::string bundle;  // without its suffix
    std::string name;
    std::string type;
    std::string subType;
    bool isSinglePlay = false;
    std::string light = "Light_Day";
    std::string camera = "GameCamera";
    float cameraDistance = 1.2f;
    float cameraFar = 200;
    Vec2 cameraOrbit{0};
    std::string entranceCutScene;
};

}  // namespace halcyra
