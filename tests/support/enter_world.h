// The way from a launch into the world, for the driver's command and for the scenario tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/protocol/object_codes.h"
#include "sandbox/store/character.h"

namespace halcyra::test {

class Driver;

// A character that the sandbox makes for the account, with the starting gear and in the town.
struct Hero {
    std::string name = "용사";
    int pcClass = 0;
    int level = 1;
    // Without quests the HUD stays free of their directions.
    bool hasQuests = false;
    // Further changes before the client first sees it: items, skills, its map and position.
    std::function<void(sandbox::Character&)> prepare;
    // Otherwise the reward centre is hidden for the server's day, as if the player had ticked its box, so that it
    // does not open over the world.
    bool opensRewardCentre = false;
};

// Each taps through whatever screens are still ahead.
void ReachConnectPage(Driver& game);
// Without a hero, an account that has no character creates one on the screens, and sits through the opening.
void EnterWorld(Driver& game, const std::optional<Hero>& hero = std::nullopt);

// On the connect page. Does nothing when there is a character of that name.
void AddHero(Driver& game, const Hero& hero);
// Until the loading page and any cut scene are over.
void WaitUntilInWorld(Driver& game);

// Takes the starting bag's guardian card away, for tests whose book holds only the guardians they give.
void DropStarterCard(sandbox::Character& character);

// The first blow of a class's heroes, which scripted players strike with.
int BasicAttackOf(int pcClass);

}  // namespace halcyra::test
