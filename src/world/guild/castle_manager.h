// The state of a running castle siege: its objects, their places and their owners.
#pragma once

#include "base/log.h"
#include "base/math.h"
#include "data/mono_singleton.h"

namespace halcyra {

class CastleManager : public MonoSingleton<CastleManager> {
public:
    // Where that castle object stands now, in world units.
    Vec3 GetCastleObjPos(int /*index*/) const {
        NotBuilt();
        return {};
    }
};

}  // namespace halcyra
