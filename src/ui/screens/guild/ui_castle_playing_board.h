// The siege's board: the castle objects and who holds them.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UICastlePlayingBoard : public Component {
public:
    static inline Ref<UICastlePlayingBoard> instance;

    void setobjinfo() { NotBuilt(); }
};

}  // namespace halcyra
