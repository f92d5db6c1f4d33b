// The base of the bag and the wardrobe: the player's own figure, and the switch that shows or hides its costume.
#pragma once

#include "ui/screens/common/bag_space_screen.h"

namespace halcyra {

class Sprite;

class DressingScreen : public BagSpaceScreen {
public:
    static void Describe(Type<DressingScreen>& type);

    // Asks the server; the button's face follows the answer.
    void ClickCosutumeicon();
    void refreshcoustumeicon();

    // The player's copy for screens, which goes when this screen does.
    Ref<Node> charObj;

protected:
    void Update() override;
    void SetCharacter();

    Ref<Node> characterPos;

private:
    Ref<Sprite> costumeOnOfficon;
    float custumeiconCooltime = 0;
};

}  // namespace halcyra
