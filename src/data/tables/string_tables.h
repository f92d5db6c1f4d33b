// The texts of the interface and of quests, and the symbols that designers write in place of numbers.
#pragma once

#include <map>
#include <string_view>

#include "data/tables/xml_base.h"

namespace halcyra::TXGameTable {

struct XML_SystemString : XML_Base {
    int index = 0;
    uint8_t type = 0;  // 4 marks the tips that the message bar shows at random
    std::string path;  // the text; "#n" is a line break
    int sound = 0;

    static void Describe(Type<XML_SystemString>& type);
};

struct XML_SystemString_Table : XML_Base {
    std::vector<XML_SystemString> str;

    // Built by Complete.
    RowIndex<int, XML_SystemString> mapStr;

    Row<XML_SystemString> Find(int index) const { return mapStr.Find(index); }
    void Complete() override;

    static void Describe(Type<XML_SystemString_Table>& type);
};

struct XML_String : XML_Base {
    int index = 0;
    std::string path;  // the text
    int sound = 0;

    static void Describe(Type<XML_String>& type);
};

struct XML_String_Table : XML_Base {
    std::vector<XML_String> str;

    Row<XML_String> Find(int index) const { return FindRow(str, &XML_String::index, index); }

    static void Describe(Type<XML_String_Table>& type);
};

struct XML_StringToIndex : XML_Base {
    std::string index_table_type;
    int index_num = 0;
    std::string index_string;  // the symbol, a word beginning "Key_"

    static void Describe(Type<XML_StringToIndex>& type);
};

struct XML_StringToIndex_Table : XML_Base {
    std::vector<XML_StringToIndex> stringtoindex;

    // Built by Complete.
    std::map<std::string, int, std::less<>> indexList;
    std::map<std::string, std::map<int, std::string>> stringList;  // by table kind, then number

    // The symbol's number, or 0.
    int IndexOf(std::string_view symbol) const;
    void Complete() override;

    static void Describe(Type<XML_StringToIndex_Table>& type);
};

}  // namespace halcyra::TXGameTable
