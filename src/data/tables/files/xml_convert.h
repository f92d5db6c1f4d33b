// Converts tables from the XML form to the binary form. The game itself never does.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "base/xml.h"
#include "data/tables/string_tables.h"
#include "data/tables/table_catalog.h"

namespace halcyra {

// The first failure ends a run with an Error that names the file. Outputs that were not reached stay as they are.
class XML_Convert {
public:
    using Source = std::function<XmlElement(const TableKind&)>;
    using Sink = std::function<void(const TableKind&, const XML_Base& table)>;

    XML_Convert(Source source, Sink sink) : source_(std::move(source)), sink_(std::move(sink)) {}
    XML_Convert(const std::filesystem::path& xmlFolder, const std::filesystem::path& byteFolder);

    // Every table: first the symbols, then the others with them.
    void TestXML();

    // One table, with the symbols of the last full run if there was one. The binary form is read back as a check.
    void XmlToByte(const TableKind& kind) const;

    // The symbols that a conversion resolves: those of the last full run, or those given.
    const std::optional<XML_StringToIndex_Table>& StringTable() const { return stringTable_; }
    void UseStringTable(std::optional<XML_StringToIndex_Table> table) { stringTable_ = std::move(table); }

private:
    Source source_;
    Sink sink_;
    std::optional<XML_StringToIndex_Table> stringTable_;
};

}  // namespace halcyra
