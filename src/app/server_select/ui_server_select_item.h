// One row of the server list. Its node is named after its number, from 1.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Toggle;

class UIServerSelectItem : public Component {
public:
    static void Describe(Type<UIServerSelectItem>& type);

private:
    void OnCreate() override;
    void OnClickServerList() const;

    Ref<Label> serverNameLabel;
    Ref<Label> conditionLabel;
    Ref<Toggle> selectToggle;
    int myServerNum = 0;
};

}  // namespace halcyra
