// Lets a key of the keyboard work the widget on the same node.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halcyra {

// The key presses and taps the widget as a finger on its middle would, so whatever covers the widget stops the key too.
class Hotkey : public Component {
public:
    static void Describe(Type<Hotkey>& type);

private:
    void Update() override;
    void OnHide() override { Release(); }

    void Release();

    std::string key_;
    bool isHolding_ = false;
};

}  // namespace halcyra
