// Shows a change of outfit on both models of a player: the one in the world, and the copy on a screen.
#pragma once

#include "base/checked.h"
#include "engine/scene/node.h"

namespace halcyra {

class ItemData;
class PlayerData;

// The model of the player's class and race; empty when the table has none.
std::string PlainBodyPath(const PlayerData& player);

// Either model may be absent.
void ShowWorn(const Shared<PlayerData>& player, Ref<Node> worldModel, ItemData& item);
void ShowPlainBody(const Shared<PlayerData>& player, Ref<Node> worldModel);

// Puts what the player wears back on a screen's copy, after something was tried on.
void RestoreOutfit(const Shared<PlayerData>& player, Ref<Node> screenModel);

}  // namespace halcyra
