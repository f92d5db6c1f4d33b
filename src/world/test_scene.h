// The developer's test scene runs the character and combat code without a server. Its manager is one of the tools,
// which the game does not know; it derives from this class, and game code that finds one leaves out its network
// side: models get no movers, and a skill's hit check sends no request.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class TestSceneManager : public Component {
public:
    // Set when the manager is created and never cleared; a destroyed manager counts as absent.
    static inline Ref<TestSceneManager> instance;

    // The player's model object, or none.
    virtual Ref<Node> playerObject() const = 0;
};

}  // namespace halcyra
