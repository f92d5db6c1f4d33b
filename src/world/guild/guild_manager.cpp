#include "world/guild/guild_manager.h"
#include "base/log.h"

namespace halcyra {

void GuildManager::Clear() {
    NotBuilt();
}

}  // namespace halcyra
