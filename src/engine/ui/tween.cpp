/*
 * Plays a property between two values by keeping a progress that Update advances, Show eases and
 * the subclass's Apply writes to the node. Progress runs from 0 to 1, or to 2 for a ping-pong, and
 * counts down in reverse. Being enabled is what makes it play, so the play methods enable it and
 * Finish disables it.
 */
#include "engine/ui/tween.h"

#include "engine/ui/widget.h"

namespace halcyra {
namespace {

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Starts at 0, since 1 + (1.7 - 2.7) is 0, and passes the target before it settles: t =
        // 0.5 gives about 1.09.
        case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        // The cosine is zero at t = 1/7, 3/7, 5/7 and 1, so the value touches 1 four times,
        // falling back less after each.
        case Ease::Bounce: return 1 - left * left * std::abs(std::cos(3.5f * kPi * t));
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace

HALCYRA_COMPONENT(PositionTween);
HALCYRA_COMPONENT(ScaleTween);
HALCYRA_COMPONENT(RotationTween);
HALCYRA_COMPONENT(AlphaTween);
HALCYRA_COMPONENT(ColorTween);

void Tween::Describe(Type<Tween>& type) {
    type.Field("duration", &Tween::duration);
    type.Field("delay", &Tween::delay);
    type.Field("ease", &Tween::ease);
    type.Field("loop", &Tween::loop);
    type.Field("gameTime", &Tween::gameTime);
    type.Field("onFinished", &Tween::onFinished);
}

void Tween::Restart() {
    Rewind();
    SetEnabled(true);
}

void Tween::Rewind() {
    progress_ = 0;
    waited_ = 0;
    reverse_ = false;
    Show();
}

void Tween::PlayForward() {
    reverse_ = false;
    SetEnabled(true);
}

void Tween::PlayReverse() {
    reverse_ = true;
    SetEnabled(true);
}

void Tween::Finish() {
    progress_ = reverse_ ? 0 : 1;
    Show();
    SetEnabled(false);
}

// Otherwise the node would be drawn once as the template has it.
void Tween::OnShow() {
    if (delay <= 0) Show();
}

void Tween::Update() {
    float seconds = gameTime ? Time::Delta() : Time::RealDelta();
    if (waited_ < delay) {
        waited_ += seconds;
        if (waited_ < delay) return;
        // The part of the frame beyond the delay already counts as play: with a delay of 0.5 and
        // 0.52 waited, 0.02 seconds are played.
        seconds = waited_ - delay;
    }
    progress_ += (duration > 0 ? seconds / duration : 1) * (reverse_ ? -1 : 1);
    if (loop == TweenLoop::Once && (reverse_ ? progress_ <= 0 : progress_ >= 1)) {
        // Disables the tween before the action runs, so an action that calls Restart leaves it
        // playing.
        Finish();
        onFinished.Fire(GetNode());
        return;
    }
    if (loop != TweenLoop::Once) progress_ = Wrap(progress_, loop == TweenLoop::PingPong ? 2 : 1);
    Show();
}

// The way back of a ping-pong is the progress from 1 to 2.
void Tween::Show() {
    // Mirrors the second half of a ping-pong, so 1.25 shows the same as 0.75.
    Apply(Eased(ease, progress_ > 1 ? 2 - progress_ : progress_));
}

void RestartTweens(const Ref<Node>& root, Node::Search search) {
    for (const Ref<Tween>& tween : root->GetAllInTree<Tween>(search)) tween->Restart();
}

Ref<PositionTween> PositionTween::Begin(const Ref<Node>& node, float seconds, Vec3 target) {
    // Read before the tween is added or restarted, because showing a tween writes its own `from`
    // to the node.
    const Vec3 start = node->LocalPosition();
    const Ref<PositionTween> tween = node->GetOrAdd<PositionTween>();
    tween->from = start;
    tween->to = target;
    tween->duration = seconds;
    tween->Restart();
    return tween;
}

void PositionTween::Apply(float share) {
    GetNode().SetLocalPosition(glm::mix(from, to, share));
}

void ScaleTween::Apply(float share) {
    GetNode().SetLocalScale(glm::mix(from, to, share));
}

void RotationTween::Apply(float share) {
    GetNode().SetLocalRotation(AroundAxis(kForward, glm::mix(from, to, share)));
}

void AlphaTween::Apply(float share) {
    // The node must have a widget. SetAlpha clamps, so the overshoot of Ease::Back is lost beyond
    // 0 and 1.
    GetNode().Get<Widget>()->SetAlpha(Lerp(from, to, share));
}

void ColorTween::Apply(float share) {
    GetNode().Get<Widget>()->SetColor(Lerp(from, to, share));
}

}  // namespace halcyra
