// How game code reaches a loaded table.
#pragma once

#include <typeinfo>

#include "data/tables/xml_base.h"

namespace halcyra {

// Null while no table of that class is loaded.
const TXGameTable::XML_Base* FindLoadedTable(const std::type_info& tableClass);

// Short for `TableManager::instance->GetTable<T>()`, without creating a manager.
template <class T>
Row<T> GetTable() {
    return Row<T>(static_cast<const T*>(FindLoadedTable(typeid(T))));
}

}  // namespace halcyra
