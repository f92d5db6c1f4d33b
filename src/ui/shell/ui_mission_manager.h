// Shows the quest list in place of the party list.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Button;
class Sprite;

class UIMissionManager : public Component {
public:
    static void Describe(Type<UIMissionManager>& type);

    void ClickQuest();

    Ref<Node> go_quest;
    Ref<Node> go_party;
    Ref<Button> Btn_Quest;
    Ref<Button> Btn_Party;
    Ref<Sprite> spr_check_quest;
    Ref<Sprite> spr_check_party;

private:
    void OnShow() override { ClickQuest(); }
};

}  // namespace halcyra
