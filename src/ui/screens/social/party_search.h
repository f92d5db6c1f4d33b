// The small popup of the party window in which the player types the name of someone to invite.
#pragma once

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Input;

class Party_Search : public TouchEffects<> {
public:
    static void Describe(Type<Party_Search>& type);

    // Shows the popup with an empty name.
    void Open();
    // Refused while raid matching searches or while the player is dead; otherwise the invitation goes and the popup
    // closes.
    void OnSearch();
    void OnClose();

    // The typed name.
    Ref<Input> label_text;
};

}  // namespace halcyra
