// Joins the tables' attribute keys ("a_max_hp") to the protocol's codes, their labels and the stats that buffs raise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/game_types.h"
#include "net/protocol/combat_codes.h"

namespace halcyra {
class ObjectData;
namespace TXGameTable {
struct XML_Passive;
}
}  // namespace halcyra

namespace halcyra::CommonUtil {

// The ATTRIBUTE_TYPE code of a key; A_NONE for an unknown one.
uint8_t GetAttributeTextIndex(std::string_view key);
std::string GetAttributeText(int code);
STRINGFORMATTYPE GetAttributeTextFormatType(int code);
// The label of a key that can be an item's main stat; empty for any other.
std::string GetStatusText(std::string_view key);

// A buff's effect in single mode, where no server computes it. "a_curhp" and "a_curmp" heal, and are not taken back.
void AddAttribute(ObjectData& target, std::string_view key, int value);
void RemoveAttribute(ObjectData& target, std::string_view key, int value);
void ClearAddAttriBute(ObjectData& target);

// What a passive skill grants at a level; empty for any other skill or level.
const std::vector<TXGameTable::XML_Passive>& PassivesOf(int skillIndex, int level);

}  // namespace halcyra::CommonUtil
