// Converts the game-data tables from XML to the binary form, outside the content packer.
#include <CLI/CLI.hpp>

#include "base/log.h"
#include "data/tables/files/xml_convert.h"

using namespace halcyra;

int main(int argc, char** argv) try {
    std::vector<std::string> tableNames;
    // The names are gathered first because the check on --only needs them. A name that is not in
    // the list ends in the parser, which is why the row looked up further down can be used without
    // a test.
    for (const TableKind& kind : AllTables()) tableNames.emplace_back(kind.fileName);

    std::filesystem::path dataFolder = ".";
    std::filesystem::path xmlFolder;
    std::string only;
    CLI::App app("Converts DATA/Table/XML/*.xml to DATA/Table/Byte/*.bytes.");
    app.add_option("data", dataFolder, "The data folder");
    app.add_option("--xml", xmlFolder, "Take the XML files from this folder, such as content/tables");
    app.add_option("--only", only, "Convert this one table, without symbols")->check(CLI::IsMember(tableNames));
    CLI11_PARSE(app, argc, argv);

    // The --xml option replaces the source folder alone; the output still goes below the data
    // folder.
    XML_Convert converter(xmlFolder.empty() ? dataFolder / "Table/XML" : xmlFolder, dataFolder / "Table/Byte");
    if (only.empty()) {
        converter.TestXML();
    } else {
        converter.XmlToByte(*FindRow(AllTables(), &TableKind::fileName, only));
    }
    return 0;
} catch (const std::exception& error) {
    LogError("{}", error.what());
    return 1;
}
