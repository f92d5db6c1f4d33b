/*
 * Switches on, when the component is created, the child whose name is the player's map index and
 * switches the others off; without player data all stay as they were.
 */
#include "modes/dungeons/dungeon_modes.h"

#include <string>

#include "data/records/player_data.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(DungeonModes);

void DungeonModes::OnCreate() {
    instance = this;
    if (!ObjectManager::instance || !ObjectManager::instance->playerData) return;
    const std::string map = std::to_string(ObjectManager::instance->playerData->nMapID());
    for (Node* mode : GetNode().Children()) mode->SetActive(mode->Name() == map);
}

}  // namespace halcyra
