// Reads and writes the XML authoring form of the spawn tables, which the table converter turns into the game's.
#pragma once

#include <filesystem>

#include "base/xml.h"
#include "tools/respawn/resp_data.h"

namespace halcyra {

// The field table puts each rectangle's corners in order, in the working set too; the dungeon table keeps them.
enum class RectangleOrder { Sorted, AsTheyAre };

// Throws, with file and line, for a missing root, a missing map or required attribute, a number that does not parse
// or a map written twice.
MonsterRespList ReadRespawns(const XmlElement& root);
MonsterRespList LoadRespawns(const std::filesystem::path& file);

XmlElement WriteRespawns(MonsterRespList& respawns, RectangleOrder order);
// Writes aside and renames, so the file holds either the old tables or the new ones.
void SaveRespawns(const std::filesystem::path& file, MonsterRespList& respawns, RectangleOrder order);

}  // namespace halcyra
