// The lights that shine on characters alone. The rig turns with the camera's heading, so that characters stay lit
// from the viewer's side.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Light;

class CharLightMgr : public Component {
public:
    static inline Ref<CharLightMgr> instance;

    std::vector<Ref<Light>> arrLight;

private:
    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

}  // namespace halcyra
