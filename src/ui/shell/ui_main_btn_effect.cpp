/*
 * OnShow fetches the emitter and schedules Restart, which stops it before playing so that the
 * particles begin anew.
 */
#include "ui/shell/ui_main_btn_effect.h"

#include "engine/render/particle_emitter.h"

namespace halcyra {
namespace {

constexpr float kRestartDelay = 0.5f;

}  // namespace

HALCYRA_COMPONENT(UIMainBtnEffect);

void UIMainBtnEffect::OnShow() {
    particle = Get<ParticleEmitter>();
    CallAfter(kRestartDelay, [this] { Restart(); });
}

void UIMainBtnEffect::Restart() {
    particle->Stop();
    particle->Play();
}

}  // namespace halcyra
