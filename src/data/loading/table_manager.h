// Loads every game-data table once, at start-up, and holds them for the rest of the run.
#pragma once

#include "data/mono_singleton.h"
#include "data/tables/table_set.h"
#include "engine/scene/global.h"

namespace halcyra {

class TableManager : public MonoSingleton<TableManager> {
public:
    static Ref<TableManager> CreateInstance() { return instance; }

    // From the table bundle, one table a frame; without such a bundle, from loose files at once. Call it once, then
    // wait for `isComplete`. A table that fails logs an error and ends the load.
    void StartLoad();
    // False once the load has ended, whether or not it is complete.
    bool IsLoading() const { return static_cast<bool>(load_); }

    // Empty until that table is loaded. Most code uses the shorter GetTable of game_tables.h.
    template <class T>
    Row<T> GetTable() const {
        return tableList->Get<T>();
    }

    // It outlives every component that holds a row. A test may fill it by hand.
    static constexpr Global<TableSet> tableList{};
    bool isComplete = false;

private:
    void Init() override;

    Routine RunLoadTableAync();
    void LoadLooseFiles();

    RoutineHandle load_;
};

}  // namespace halcyra
