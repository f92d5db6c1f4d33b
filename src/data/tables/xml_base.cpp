/*
 * Fills tables from XML or binary data and writes the binary form. XML is bound to an existing
 * object, while binary data creates the table and completes it.
 */
#include "data/tables/xml_base.h"

#include "base/xml.h"
#include "data/tables/files/binary_form.h"
#include "data/tables/files/xml_binder.h"
#include "data/tables/table_catalog.h"

namespace halcyra::TXGameTable {

void XML_Base::Describe(Type<XML_Base>& type) {
    type.Field(kDepthField, &XML_Base::depth_).Internal();
}

void XML_Base::DeSerialize(const std::filesystem::path& path, const XML_StringToIndex_Table* convertTable) {
    SetValue(ReadXmlFile(path), convertTable);
}

void XML_Base::SetValue(const XmlElement& root, const XML_StringToIndex_Table* convertTable) {
    // KindOf throws unless the object is a table's root. The cast to void* yields the start of the
    // whole object, which may differ from the address of its XML_Base part.
    BindTable(root, KindOf(typeid(*this)).describe(), dynamic_cast<void*>(this), convertTable);
}

void XML_Base::SerializeBinary(const std::filesystem::path& path) const {
    WriteFile(path, WriteBinaryTable(*this));
}

std::unique_ptr<XML_Base> XML_Base::DeSerializeBinary(const std::filesystem::path& path) {
    return DeSerializeBinary(ReadFile(path), path.string());
}

std::unique_ptr<XML_Base> XML_Base::DeSerializeBinary(ByteView bytes, std::string_view origin) {
    try {
        std::unique_ptr<XML_Base> table = ReadBinaryTable(bytes);
        // Runs inside the try, so an Error from Complete also names the origin. Other exceptions
        // pass through unchanged.
        table->Complete();
        return table;
    } catch (const Error& error) {
        throw Error::In(origin, error.what());
    }
}

}  // namespace halcyra::TXGameTable
