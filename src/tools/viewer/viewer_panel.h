// The character viewer's controls, and the stats of the two characters as the tables make them.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;

class ViewerPanel : public Component {
public:
    static void Describe(Type<ViewerPanel>& type);

    Ref<Label> playerLabel;
    Ref<Label> monsterLabel;

    void OnClickAttack();
    void OnClickSkill(int skill);
    void OnClickReset();

protected:
    void Update() override;
};

}  // namespace halcyra
