/*
 * Logs a caught exception under its place, adding the class and the node's path when a component
 * is given.
 */
#include "engine/scene/guard.h"

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

void detail::LogFailure(const Component* component, std::string_view place, const std::exception& failure) {
    if (component) {
        LogError("{}::{} on {}: {}", component->Description().Name(), place, component->GetNode().Path(),
                 failure.what());
    } else {
        LogError("{}: {}", place, failure.what());
    }
}

}  // namespace halcyra
