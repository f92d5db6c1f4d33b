// The result of a guild raid.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

namespace TXGameTable {
struct XML_GameData_guild_raid_dungeon_info;
}

class UIGuildRaidResult : public Component {
public:
    static inline Ref<UIGuildRaidResult> instance;

    void SetInfo(Row<TXGameTable::XML_GameData_guild_raid_dungeon_info> /*raid*/) { NotBuilt(); }
};

}  // namespace halcyra
