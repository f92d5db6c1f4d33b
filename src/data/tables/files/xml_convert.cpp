/*
 * Reads each table's XML into a record, checks its binary form and passes it to the sink,
 * converting the symbol table before the tables that use it.
 */
#include "data/tables/files/xml_convert.h"

#include "data/tables/files/binary_form.h"

namespace halcyra {

XML_Convert::XML_Convert(const std::filesystem::path& xmlFolder, const std::filesystem::path& byteFolder)
    : source_([=](const TableKind& kind) { return ReadXmlFile(xmlFolder / kind.XmlFile()); }),
      sink_([=](const TableKind& kind, const XML_Base& table) {
          table.SerializeBinary(byteFolder / kind.BinaryFile());
      }) {}

void XML_Convert::TestXML() {
    const TableKind& symbols = KindOf(typeid(XML_StringToIndex_Table));
    // Keeps symbols of an earlier run out of the symbol table's own conversion.
    stringTable_.reset();
    XmlToByte(symbols);
    stringTable_.emplace().SetValue(source_(symbols), nullptr);
    stringTable_->Complete();

    for (const TableKind& kind : AllTables()) {
        if (&kind != &symbols) XmlToByte(kind);
    }
}

void XML_Convert::XmlToByte(const TableKind& kind) const {
    const std::unique_ptr<XML_Base> table = kind.make();
    table->SetValue(source_(kind), stringTable_ ? &*stringTable_ : nullptr);
    // Comes before the sink, so a table that fails to read back is never written.
    XML_Base::DeSerializeBinary(WriteBinaryTable(*table), kind.BinaryFile());
    sink_(kind, *table);
}

}  // namespace halcyra
