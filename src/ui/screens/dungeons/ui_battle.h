// The battle hub, with the arena's entries left.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;

class UIBattle : public Component {
public:
    static inline Ref<UIBattle> instance;
    static void Describe(Type<UIBattle>& type);

    void OpenSolo();

    Ref<Label> pvpCount;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace halcyra
