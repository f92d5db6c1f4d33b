// The respawn editor's window: the maps of the working set, and the spawn areas of the chosen one.
#pragma once

#include "base/xml.h"
#include "tools/respawn/respawn_editor.h"

namespace halcyra {

XmlElement RespawnPanel(const RespawnEditor& editor, const std::string& fileName);
// One line that tells an area's shape, place, monster and numbers.
std::string DescribeArea(const respData& area);

}  // namespace halcyra
