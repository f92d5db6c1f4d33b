// The respawn editor's working set and its four operations over the two spawn tables in the data folder.
#pragma once

#include <filesystem>

#include "data/tables/string_tables.h"
#include "tools/respawn/resp_data.h"

namespace halcyra {

class RespawnEditor {
public:
    static constexpr std::string_view kFieldFile = "Table_Respawn";
    static constexpr std::string_view kDungeonFile = "Table_Single_Dungeon";

    explicit RespawnEditor(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    // A load reads into a copy, so a file that cannot be read leaves the working set as it was.
    void LoadResp();
    void SaveResp();
    void LoadRespSingle();
    void SaveRespSingle();

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
    std::filesystem::path FileOf(std::string_view table) const;
    // Turns the saved table into its binary form below the data folder, as the converter does, and reads it back.
    // Monsters named by a key symbol are resolved with `keys`, or without them with the key table that the
    // converter reads, Table/XML/Table_StringToIndex.xml below the data folder; one that resolves to nothing fails
    // the conversion, since the game would take it for monster 0.
    void Convert(std::string_view table, const XML_StringToIndex_Table* keys = nullptr) const;

    MonsterRespList monsterRespList;
    bool isShowArea = false;
    int currentRespIndex = -1;
    int currentRespMap = 1;

private:
    std::filesystem::path dataFolder_;
};

}  // namespace halcyra
