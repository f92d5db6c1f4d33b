// Fills table records from the XML form that designers write.
#pragma once

#include <string_view>

#include "base/xml.h"

namespace halcyra::TXGameTable {

struct XML_StringToIndex_Table;

inline constexpr std::string_view kDepthField = "_depth";

// A column's attribute is named like its field, less a leading underscore.
std::string_view AttributeNameOf(const FieldInfo& column);

// Unknown attributes and elements are passed over. A value of the wrong form is logged and leaves its column alone.
// Throws for a number beyond its column's range, a symbol in an enum column and an element named like a column.
void BindTable(const XmlElement& root, const TypeInfo& type, void* table, const XML_StringToIndex_Table* convertTable);

}  // namespace halcyra::TXGameTable
