// The rows of the world map's lists of drops and of the map's own buffs.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class UIPopupItemIcon;

class UIWorldMapDropitemListItem : public Component {
public:
    static void Describe(Type<UIWorldMapDropitemListItem>& type);

    void setData(int itemindex, bool isBoss);

private:
    Ref<UIPopupItemIcon> itemicon;
    Ref<Label> nameLabel;
    Ref<Node> bossObj;
};

class UIWorldMapMapBuffItem : public Component {
public:
    static void Describe(Type<UIWorldMapMapBuffItem>& type);

    Ref<Label> buffLabel;
};

}  // namespace halcyra
