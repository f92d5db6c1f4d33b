// The fixture for tests of the game's rules: an object registry, the game flow's constants and empty tables to fill.
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "app/halcyra_manager.h"
#include "data/tables/game_data_table.h"
#include "support/core/engine_test.h"
#include "world/object_manager.h"

namespace halcyra::test {

class WorldTest : public EngineTest {
protected:
    static constexpr int kLocalID = 1;
    // Walkable, but not joined to the ground around the origin.
    static constexpr Vec3 kIsland{0, 0, 18};

    WorldTest();

    // Gives one table the rows inside its root element. Rows that were looked up before are gone afterwards.
    template <class Table>
    void UseTable(std::string rows) {
        rows_[typeid(Table)] = std::move(rows);
        InstallTables();
    }
    // The same for the sub-tables of the game data.
    void UseGameData(const std::string& subTables);

    // Level ground at height 0, with its navigation mesh: 15 units around the origin, and the island.
    static void LayGround();
    // The packed bundles and the sample tables, in place of the empty ones.
    static void UseSampleContent();

    // Each has one number as its object id and its player id, 100 HP, and a root node with a controller.
    Shared<ObjectData> AddMonster(int id, Vec3 position = kZero);
    Shared<PlayerData> AddPlayer(int id, Vec3 position = kZero);
    Shared<PlayerData> AddLocalPlayer();

    Ref<ObjectManager> registry;
    Ref<HalcyraManager> game;

private:
    void InstallTables() const;
    Shared<ObjectData> AddObject(int id, Vec3 position);

    std::map<std::type_index, std::string> rows_;
};

}  // namespace halcyra::test
