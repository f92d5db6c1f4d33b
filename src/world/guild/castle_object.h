// Stands in for a castle object while its live instance is not loaded: a model marked red while the object stands
// and blue once it is destroyed.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class CastleObject : public Component {
public:
    static void Describe(Type<CastleObject>& type);

    int objectType = 0;  // the CASTLE_OBJECT_INDEX that it stands for
    Ref<Node> mesh;
    Ref<Node> red;
    Ref<Node> blue;

private:
    void Update() override;
};

}  // namespace halcyra
