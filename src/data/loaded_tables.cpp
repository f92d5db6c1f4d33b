/*
 * Looks a table up by its class in the global TableSet; null when there is none.
 */
#include "data/tables/game_tables.h"
#include "data/tables/table_set.h"
#include "engine/scene/global.h"

namespace halcyra {

const XML_Base* FindLoadedTable(const std::type_info& tableClass) {
    const TableSet* tables = Global<TableSet>::Existing();
    return tables ? tables->Find(tableClass) : nullptr;
}

}  // namespace halcyra
