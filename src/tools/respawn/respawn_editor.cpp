/*
 * Loads and saves the editor's working set and converts a saved table to its binary form. Loads
 * replace the set only once the file has been read; saves put the field table's rectangles in
 * order but leave those of the dungeon table as they are. Convert does not touch the working set
 * and starts from the file on disk, so changes have to be saved first.
 */
#include "tools/respawn/respawn_editor.h"

#include "base/format.h"
#include "data/tables/files/xml_convert.h"
#include "tools/respawn/respawn_file.h"

namespace halcyra {
namespace {

// A missing key table is no error here: a spawn table that names its monsters by number can still
// be converted.
std::optional<XML_StringToIndex_Table> ReadKeyTable(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    std::optional<XML_StringToIndex_Table> keys;
    keys.emplace().SetValue(ReadXmlFile(file), nullptr);
    keys->Complete();
    return keys;
}

void RequireKnownMonsters(const MonsterRespList& respawns, const XML_StringToIndex_Table* keys,
                          const std::filesystem::path& keyFile) {
    for (const auto& [map, areas] : respawns) {
        for (size_t row = 0; row < areas.size(); ++row) {
            const std::string& npc = areas[row].npc;
            // Without a key table only numbers pass, and the first symbol met stops the
            // conversion.
            if (ParseValue<int>(npc) || (keys && keys->indexList.contains(npc))) continue;
            throw Error(Format("map {0} row {1}: the monster \"{2}\" is neither a number nor a symbol of {3}", map, row,
                               npc, keyFile.string()));
        }
    }
}

}  // namespace

void RespawnEditor::LoadResp() {
    monsterRespList = LoadRespawns(FileOf(kFieldFile));
}

void RespawnEditor::SaveResp() {
    SaveRespawns(FileOf(kFieldFile), monsterRespList, RectangleOrder::Sorted);
}

void RespawnEditor::LoadRespSingle() {
    monsterRespList = LoadRespawns(FileOf(kDungeonFile));
}

void RespawnEditor::SaveRespSingle() {
    SaveRespawns(FileOf(kDungeonFile), monsterRespList, RectangleOrder::AsTheyAre);
}

std::filesystem::path RespawnEditor::FileOf(std::string_view table) const {
    return dataFolder_ / (std::string(table) + ".xml");
}

void RespawnEditor::Convert(std::string_view table, const XML_StringToIndex_Table* keys) const {
    const std::filesystem::path source = FileOf(table);
    // The converter takes what it can of any file, so the editor's stricter reading comes first.
    const MonsterRespList respawns = LoadRespawns(source);
    const TableKind& keyKind = KindOf(typeid(XML_StringToIndex_Table));
    const std::filesystem::path keyFile = dataFolder_ / "Table/XML" / keyKind.XmlFile();
    // Declared outside the block below because `keys` may point into it until the conversion is
    // done.
    std::optional<XML_StringToIndex_Table> read;
    if (!keys) {
        read = ReadKeyTable(keyFile);
        if (read) keys = &*read;
    }
    RequireKnownMonsters(respawns, keys, keyFile);

    // The reader ignores which table it is asked for and gives the one source file.
    XML_Convert converter([&](const TableKind&) { return ReadXmlFile(source); },
                          [&](const TableKind& kind, const XML_Base& converted) {
                              converted.SerializeBinary(dataFolder_ / kind.BinaryPath());
                          });
    // The converter gets the same key table that the check above used, so both judge a symbol
    // alike.
    if (keys) converter.UseStringTable(*keys);
    converter.XmlToByte(*FindRow(AllTables(), &TableKind::fileName, table));
}

}  // namespace halcyra
