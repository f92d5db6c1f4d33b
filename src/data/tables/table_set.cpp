/*
 * Loads tables and keeps one per class, with the set as their owner. Bytes pass through Load,
 * which has them read and completed and checks their class, and then Add stores the table.
 * Pointers from Find lead into the set and last only as long as it does.
 */
#include "data/tables/table_set.h"

#include "base/error.h"
#include "base/format.h"
#include "data/tables/table_catalog.h"

namespace halcyra {

TableSet TableSet::FromFolder(const std::filesystem::path& dataFolder) {
    TableSet tables;
    for (const TableKind& kind : AllTables()) {
        const std::filesystem::path file = dataFolder / kind.BinaryPath();
        tables.Load(kind, ReadFile(file), file.string());
    }
    return tables;
}

void TableSet::LoadFolder(const std::filesystem::path& dataFolder) {
    // Everything is read into a separate set first, so a file that fails to load throws before
    // this set is touched.
    TableSet loaded = FromFolder(dataFolder);
    for (auto& [tableClass, table] : loaded.tables_) Add(std::move(table));
}

void TableSet::Load(const TableKind& kind, ByteView bytes, std::string_view origin) {
    std::unique_ptr<XML_Base> table = XML_Base::DeSerializeBinary(bytes, origin);
    const XML_Base& root = *table;
    // For a polymorphic object typeid gives the actual class, not XML_Base. Skill data offered as
    // Table_Char therefore fails with "holds Table_Skill".
    if (typeid(root) != kind.rootClass) throw Error::In(origin, Format("holds {0}", KindOf(typeid(root)).fileName));
    Add(std::move(table));
}

void TableSet::Add(std::unique_ptr<XML_Base> table) {
    const XML_Base& root = *table;
    // When the class is present, try_emplace does not move from its argument. The refused table is
    // thus still alive when the message below asks for its class through root.
    if (!tables_.try_emplace(typeid(root), std::move(table)).second) {
        throw Error(Format("{0} is loaded already", KindOf(typeid(root)).fileName));
    }
}

const XML_Base* TableSet::Find(const std::type_info& tableClass) const {
    const auto found = tables_.find(tableClass);
    return found == tables_.end() ? nullptr : found->second.get();
}

}  // namespace halcyra
