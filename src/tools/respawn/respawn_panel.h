// The respawn editor's window: the maps of the working set, and the spawn areas of the chosen one.
#pragma once

#include "base/xml.h"
#include "tools/respawn/respawn_editor.h"

namespace halcyra {

// `table` is the editor's file name without its extension.
XmlElement RespawnPanel(const RespawnEditor& editor, std::string_view table);
// One line that tells an area's shape, place, monster and numbers; the dungeon table's rows also tell their wave.
std::string DescribeArea(const respData& area, std::string_view table);

}  // namespace halcyra
