// The effects over the whole screen.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class PostEffectCamera : public Component {
public:
    static inline Ref<PostEffectCamera> instance;

    void FadeOut(float /*seconds*/, std::function<void()> /*done*/) { NotBuilt(); }
    void FadeIn(float /*seconds*/, std::function<void()> /*done*/) { NotBuilt(); }
};

}  // namespace halcyra
