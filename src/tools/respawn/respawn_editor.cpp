#include "tools/respawn/respawn_editor.h"

#include "data/tables/files/xml_convert.h"
#include "tools/respawn/respawn_file.h"

namespace halcyra {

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

void RespawnEditor::Convert(std::string_view table) const {
    const std::filesystem::path source = FileOf(table);
    // The converter takes what it can of any file, so the editor's stricter reading comes first.
    LoadRespawns(source);
    const XML_Convert converter([&](const TableKind&) { return ReadXmlFile(source); },
                                [&](const TableKind& kind, const XML_Base& converted) {
                                    converted.SerializeBinary(dataFolder_ / kind.BinaryPath());
                                });
    converter.XmlToByte(*FindRow(AllTables(), &TableKind::fileName, table));
}

}  // namespace halcyra
