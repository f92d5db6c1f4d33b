// One class card of the class-tree screen. Its node is named after the class's number.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class ScaleTween;

class UIClassItem : public Component {
public:
    static void Describe(Type<UIClassItem>& type);

    // Slides out of the window, away from the chosen card.
    void MovePostion(Vec3 chosenPosition);
    // Stops it, at its natural size.
    void Rest();

private:
    void ClickItem();

    void C_ScaleToBig();
    Routine C_ScaleToLittle(float seconds);
    Routine C_MoveLeft();
    void Scale(float from, float to);

    Ref<ScaleTween> scaleTween;
};

}  // namespace halcyra
