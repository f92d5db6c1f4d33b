/*
 * Runs queued fades front to back: requests append to the queue, the frame update turns the front
 * one's elapsed time into the scale, and drawing hands that scale to the material.
 */
#include "presentation/screen/fade.h"

namespace halcyra {

HALCYRA_COMPONENT(Fade);

void Fade::Describe(Type<Fade>& type) {
    type.Field("ruleTex", &Fade::ruleTex);
    type.Field("fadeTime", &Fade::fadeTime);
    type.Field("isFadeOut", &Fade::isFadeOut);
}

// Queued here, it comes before whatever the creator asks for.
void Fade::OnCreate() {
    scale = isFadeOut ? 0 : 1;
    isFadeOut ? FadeOut(fadeTime) : FadeIn(fadeTime);
}

void Fade::Update() {
    if (que_.empty()) return;
    const FadeData& head = que_.front();
    // A fade of no length counts as finished at once, which also avoids dividing by zero.
    const float progress = head.time > 0 ? time_ / head.time : 1;
    scale = Lerp(head.start, head.end, progress);
    time_ += Time::Delta();
    if (progress < 1) return;

    time_ = 0;
    // The copy outlives the popped entry that head refers to, and popping first lets the callback
    // queue further fades.
    const Callback callback = head.callback;
    que_.pop_front();
    if (callback) callback();
}

Fade& Fade::FadeOut(float seconds, Callback callback) {
    que_.push_back({seconds, std::move(callback), 0, 1});
    return *this;
}

Fade& Fade::FadeIn(float seconds, Callback callback) {
    que_.push_back({seconds, std::move(callback), 1, 0});
    return *this;
}

void Fade::Process(ScreenPasses& passes, const std::shared_ptr<RenderTarget>& picture, RenderTarget& output) {
    material_.SetFloat("_Scale", scale);
    material_.SetTexture("_RuleTex", ruleTex);
    passes.Draw(*picture, output, material_);
}

}  // namespace halcyra
