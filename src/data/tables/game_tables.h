// How game code reaches a loaded table.
#pragma once

#include <typeinfo>

#include "data/tables/xml_base.h"

namespace halcyra {

// The table of that class in the table manager; null while there is no manager or no such table.
const TXGameTable::XML_Base* FindLoadedTable(const std::type_info& tableClass);

// Short for `TableManager::instance->GetTable<T>()`, without creating a manager.
template <class T>
Row<T> GetTable() {
    return Row<T>(static_cast<const T*>(FindLoadedTable(typeid(T))));
}

}  // namespace halcyra
