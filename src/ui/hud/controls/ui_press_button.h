// A button that runs `onPress` when it is pressed, and again in every frame while it is held.
#pragma once

#include <string>

#include "engine/ui/button.h"

namespace halcyra {

class UIPressButton : public Button {
public:
    static void Describe(Type<UIPressButton>& type);

    // A state without a sprite of its own shows the normal one.
    std::string normalSprite;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;

private:
    void Update() override;

    const std::string& SpriteOfState() const;
};

}  // namespace halcyra
