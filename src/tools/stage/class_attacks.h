// What the server would tell a character of itself before it can fight, for the tools that play without one.
#pragma once

namespace halcyra {

class PlayerData;

// The normal attacks of the player's class, which the attack button runs through.
void GiveNormalAttacks(PlayerData& player);

}  // namespace halcyra
