// A row of the world map's list of the map's own buffs.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;

class UIWorldMapMapBuffItem : public Component {
public:
    static void Describe(Type<UIWorldMapMapBuffItem>& type);

    Ref<Label> buffLabel;
};

}  // namespace halcyra
