// Loaded tables, found by their class.
#pragma once

#include <filesystem>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "data/tables/xml_base.h"

namespace halcyra {

struct TableKind;

class TableSet {
public:
    // Every table from the loose files below a data folder. Throws an Error that names the file that fails.
    static TableSet FromFolder(const std::filesystem::path& dataFolder);

    // The same into this set: all of them or none.
    void LoadFolder(const std::filesystem::path& dataFolder);
    // Reads, completes and adds one table. Throws when the bytes are damaged or hold another table.
    void Load(const TableKind& kind, ByteView bytes, std::string_view origin);
    // Adds a completed table. Throws when there is one of its class, since rows of that one may be in use.
    void Add(std::unique_ptr<XML_Base> table);

    // Null when there is none.
    const XML_Base* Find(const std::type_info& tableClass) const;

    template <class T>
    Row<T> Get() const {
        return static_cast<const T*>(Find(typeid(T)));
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<XML_Base>> tables_;
};

}  // namespace halcyra
