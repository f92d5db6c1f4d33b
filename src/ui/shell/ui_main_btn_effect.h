// Plays its node's particles again half a second after they are shown.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class ParticleEmitter;

class UIMainBtnEffect : public Component {
public:
    void Restart();

private:
    void OnShow() override;

    Ref<ParticleEmitter> particle;
};

}  // namespace halcyra
