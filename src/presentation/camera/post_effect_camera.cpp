/*
 * Hands each fade on to the Fade found on its node in OnCreate, and keeps that node alive when
 * scenes change, so instance outlasts the scene that made it.
 */
#include "presentation/camera/post_effect_camera.h"

#include "presentation/screen/fade.h"

namespace halcyra {

HALCYRA_COMPONENT(PostEffectCamera);

void PostEffectCamera::OnCreate() {
    instance = this;
    fadeEffect_ = Get<Fade>();
    GetNode().KeepAcrossScenes();
}

void PostEffectCamera::FadeOut(float seconds, std::function<void()> callback) {
    if (fadeEffect_) fadeEffect_->FadeOut(seconds, std::move(callback));
}

void PostEffectCamera::FadeIn(float seconds, std::function<void()> callback) {
    if (fadeEffect_) fadeEffect_->FadeIn(seconds, std::move(callback));
}

}  // namespace halcyra
