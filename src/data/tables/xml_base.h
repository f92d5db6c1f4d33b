// The base of every table record: roots, list holders and rows.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "data/tables/rows.h"

namespace halcyra {

template <class T>
class Type;
struct XmlElement;

namespace TXGameTable {

struct XML_StringToIndex_Table;

struct XML_Base {
    XML_Base() = default;
    XML_Base(const XML_Base&) = default;
    XML_Base(XML_Base&&) = default;
    XML_Base& operator=(const XML_Base&) = default;
    XML_Base& operator=(XML_Base&&) = default;
    virtual ~XML_Base() = default;

    // Builds a table's lookups once its rows are in place. They point into the rows, which must not move afterwards.
    virtual void Complete() {}

    // These five are for the roots that table_catalog.h lists. They throw an Error that names the file.
    // Without a `convertTable` no "Key_" symbol is resolved. Reading XML does not complete a table.
    void DeSerialize(const std::filesystem::path& path, const XML_StringToIndex_Table* convertTable);
    void SetValue(const XmlElement& root, const XML_StringToIndex_Table* convertTable);
    void SerializeBinary(const std::filesystem::path& path) const;
    static std::unique_ptr<XML_Base> DeSerializeBinary(const std::filesystem::path& path);
    static std::unique_ptr<XML_Base> DeSerializeBinary(ByteView bytes, std::string_view origin);

    static void Describe(Type<XML_Base>& type);

private:
    // How deep the record's element lay in the XML file: 0 for the root.
    int depth_ = 0;
};

}  // namespace TXGameTable

using namespace TXGameTable;

}  // namespace halcyra
