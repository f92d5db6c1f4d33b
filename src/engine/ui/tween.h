// Components that move one property of their node between two values. A tween plays while it is enabled.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace halcyra {

enum class Ease { Linear, In, Out, InOut, Back, Bounce };
enum class TweenLoop { Once, Repeat, PingPong };

class Tween : public Component {
public:
    static void Describe(Type<Tween>& type);

    // Enables it and plays forwards from the beginning, delay included.
    void Restart();
    // Shows the beginning at once, without enabling or disabling it.
    void Rewind();
    // Both play on from where it stands.
    void PlayForward();
    void PlayReverse();
    // Stops at the end that it was heading for, without running `onFinished`.
    void Finish();

    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::Once;
    bool gameTime = false;  // Otherwise it also plays while the game's clock is stopped.
    // Runs when a tween that plays once has arrived and disabled itself.
    Action onFinished;

protected:
    void OnShow() override;
    void Update() override;
    // `share` runs from 0 at `from` to 1 at `to`, and beyond with some eases.
    virtual void Apply(float share) = 0;

private:
    void Show();

    float progress_ = 0;
    float waited_ = 0;
    bool reverse_ = false;
};

// Restarts the tweens on and below a node.
void RestartTweens(const Ref<Node>& root, Node::Search search = Node::Search::SwitchedOn);

template <class Value>
class ValueTween : public Tween {
public:
    static void Describe(Type<ValueTween>& type) {
        type.template Base<Tween>();
        type.Field("from", &ValueTween::from);
        type.Field("to", &ValueTween::to);
    }

    Value from{};
    Value to{};
};

// The local position.
class PositionTween : public ValueTween<Vec3> {
public:
    // Moves a node from where it is, with its position tween or a new one.
    static Ref<PositionTween> Begin(const Ref<Node>& node, float seconds, Vec3 target);

protected:
    void Apply(float share) override;
};

class ScaleTween : public ValueTween<Vec3> {
protected:
    void Apply(float share) override;
};

// Degrees about the view's axis, counterclockwise.
class RotationTween : public ValueTween<float> {
protected:
    void Apply(float share) override;
};

// The alpha of the node's widget, and so of all below it.
class AlphaTween : public ValueTween<float> {
protected:
    void Apply(float share) override;
};

class ColorTween : public ValueTween<Color> {
protected:
    void Apply(float share) override;
};

}  // namespace halcyra
