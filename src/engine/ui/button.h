// A sprite that is tapped, and that lights up, sinks and greys out together with its children.
#pragma once

#include "engine/ui/sprite.h"

namespace halcyra {

class Button : public Sprite {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    static void Describe(Type<Button>& type);
    Button() { SetTouchable(true); }

    // A button that cannot be used is grey, and swallows touches without acting.
    bool IsUsable() const { return usable_; }
    void SetUsable(bool usable) { usable_ = usable; }
    State GetState() const;
    // Sets the first label below the button.
    void SetCaption(std::string_view text);

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnTap(const Pointer& pointer) override;
    void OnSlide(bool isOver) override { pressed_ = isOver; }
    void OnHover(bool isOver) override { hovered_ = isOver; }
    void Restyle(PaintState& state) const override;

private:
    bool usable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace halcyra
