// Plays the sound table's music, effects and voices.
#pragma once

#include "base/log.h"
#include "base/math.h"
#include "engine/scene/component.h"

namespace halcyra {

class SoundManager : public Component {
public:
    static inline Ref<SoundManager> instance;

    void RunSound(int /*soundNum*/) { NotBuilt(); }
    void RunSound(int /*soundNum*/, Vec3 /*position*/) { NotBuilt(); }
    void ClearSound() { NotBuilt(); }
    void PlaySound_BGM(int /*index*/, bool /*fadeIn*/) { NotBuilt(); }
    bool isMuteEffectSound = false;
};

}  // namespace halcyra
