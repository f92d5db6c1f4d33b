/*
 * Registers the fields of the text and symbol tables and builds their lookups. Complete must run
 * after the rows are read, because the lookups of system strings and of symbols use only what it
 * builds. Quest strings have no such step, and their Find searches the rows directly.
 */
#include "data/tables/string_tables.h"

#include "base/describe.h"
#include "base/log.h"

namespace halcyra::TXGameTable {

void XML_SystemString::Describe(Type<XML_SystemString>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_SystemString::index);
    type.Field("type", &XML_SystemString::type);
    type.Field("path", &XML_SystemString::path);
    type.Field("sound", &XML_SystemString::sound);
}

void XML_SystemString_Table::Describe(Type<XML_SystemString_Table>& type) {
    type.Base<XML_Base>();
    type.Field("str", &XML_SystemString_Table::str);
}

void XML_String::Describe(Type<XML_String>& type) {
    type.Base<XML_Base>();
    type.Field("index", &XML_String::index);
    type.Field("path", &XML_String::path);
    type.Field("sound", &XML_String::sound);
}

void XML_String_Table::Describe(Type<XML_String_Table>& type) {
    type.Base<XML_Base>();
    type.Field("str", &XML_String_Table::str);
}

void XML_StringToIndex::Describe(Type<XML_StringToIndex>& type) {
    type.Base<XML_Base>();
    type.Field("index_table_type", &XML_StringToIndex::index_table_type);
    type.Field("index_num", &XML_StringToIndex::index_num);
    type.Field("index_string", &XML_StringToIndex::index_string);
}

void XML_StringToIndex_Table::Describe(Type<XML_StringToIndex_Table>& type) {
    type.Base<XML_Base>();
    type.Field("stringtoindex", &XML_StringToIndex_Table::stringtoindex);
}

// Find asks mapStr and never str, so a change to the rows shows up only after this has run again.
void XML_SystemString_Table::Complete() {
    mapStr.Build(str, &XML_SystemString::index);
}

// Fills both directions: symbol to number across the whole table, and number to symbol within each
// table kind. The first row wins, because emplace leaves an existing entry alone. After the rows
// (a, 5, Key_X) and (a, 7, Key_X), Key_X still gives 5, while number 7 of kind a also leads to
// Key_X.
void XML_StringToIndex_Table::Complete() {
    indexList.clear();
    stringList.clear();
    for (const XML_StringToIndex& row : stringtoindex) {
        const bool newSymbol = indexList.emplace(row.index_string, row.index_num).second;
        // The same number may occur in two kinds without a clash. Both results are stored before
        // the test, so a repeated symbol does not keep its number from being entered.
        const bool newNumber = stringList[row.index_table_type].emplace(row.index_num, row.index_string).second;
        // A repeat is only logged, and loading goes on.
        if (!newSymbol || !newNumber) LogWarning("The symbol {} repeats an earlier row", row.index_string);
    }
}

// The map's std::less<> allows the search with a string_view, without building a string. A symbol
// whose number is 0 looks the same as an unknown one.
int XML_StringToIndex_Table::IndexOf(std::string_view symbol) const {
    const auto found = indexList.find(symbol);
    return found == indexList.end() ? 0 : found->second;
}

}  // namespace halcyra::TXGameTable
