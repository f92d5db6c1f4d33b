// Lets an object leave with a show of its own when the registry hides it.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Animator;

class OverrideDisable : public Component {
public:
    // Switches off the parent, or else the component's own node.
    virtual void RunDisable();
};

// A skill's object plays its state "finish" first.
class SkillFinish : public OverrideDisable {
public:
    static void Describe(Type<SkillFinish>& type);

    void RunDisable() override;

    Ref<Animator> animator;
    float waitTime = 0;
    // Hidden while it closes.
    Ref<Node> hideObject;

private:
    void OnHide() override;
    Routine RunDestroy();
    void Close();

    bool isClosing_ = false;
};

}  // namespace halcyra
