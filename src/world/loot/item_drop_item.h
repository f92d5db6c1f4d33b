// A piece of loot that lies on the ground for a moment and then flies to its owner. It is only a show.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemDropItem : public Component {
public:
    static void Describe(Type<ItemDropItem>& type);

    void SetOwner(int oid);
    void RemoveItem();

    float ITEM_MOVE_SPEED = 40;
    int DropType = 0;  // other than 0: picking it up makes a sound
    Ref<Node> goTrail;
    Ref<Node> goLight;
    Ref<Node> glowObj;

private:
    Routine RestThenFly();
    void FlyTowards(Vec3 goal, float distance);

    int ownerOID_ = 0;
};

}  // namespace halcyra
