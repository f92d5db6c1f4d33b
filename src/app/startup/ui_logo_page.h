// The first scene: it shows the logo for a moment, applies the stored resolution and opens the patch screen.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UILogoPage : public Component {
public:
    static void Describe(Type<UILogoPage>& type);

private:
    void OnCreate() override;
    Routine runGrade();

    Ref<Node> logo;
    // The age rating.
    Ref<Node> grade19;
};

}  // namespace halcyra
