// The camera that lasts across scenes, and fades the screen while maps load.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace halcyra {

class Fade;

class PostEffectCamera : public Component {
public:
    static inline Ref<PostEffectCamera> instance;

    // Without a Fade on the node these never call back.
    void FadeOut(float seconds, std::function<void()> callback);
    void FadeIn(float seconds, std::function<void()> callback);

private:
    void OnCreate() override;

    Ref<Fade> fadeEffect_;
};

}  // namespace halcyra
