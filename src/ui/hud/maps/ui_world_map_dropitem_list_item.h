// A row of the world map's list of drops.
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
    // The level in a readable size beside the name: the icon is drawn too small for its own.
    Ref<Label> levelLabel;
};

}  // namespace halcyra
