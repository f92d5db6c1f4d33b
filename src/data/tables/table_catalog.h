// The game's tables: each one's file name and root class.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "data/tables/xml_base.h"

namespace halcyra {

class TypeInfo;

struct TableKind {
    std::string_view fileName;
    const std::type_info& rootClass;
    const TypeInfo& (*describe)();
    std::unique_ptr<XML_Base> (*make)();

    std::string XmlFile() const { return std::string(fileName) + ".xml"; }
    std::string BinaryFile() const { return std::string(fileName) + ".bytes"; }
    // Below the data folder; the table bundle puts `kTableAssetFolder` in front.
    std::string BinaryPath() const { return "Table/Byte/" + BinaryFile(); }
};

inline constexpr std::string_view kTableBundle = "tb_table.dat";
inline constexpr std::string_view kTableAssetFolder = "Assets/";
inline constexpr std::string_view kWordListPath = "Table/str_filter.txt";

// In the order in which they load.
std::span<const TableKind> AllTables();

// Throws for a class that is not a table's root.
const TableKind& KindOf(const std::type_info& rootClass);

}  // namespace halcyra
