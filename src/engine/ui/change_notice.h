// Runs a control's change action, but never from within itself.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace halcyra {

class ChangeNotice {
public:
    void Send(const Action& action, Component& sender, const Argument& value) {
        if (isSending_) return;
        isSending_ = true;
        action.Fire(sender.GetNode(), value);
        isSending_ = false;
    }

private:
    bool isSending_ = false;
};

}  // namespace halcyra
