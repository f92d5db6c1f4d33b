// The words with which a tooltip describes a buff.
#pragma once

#include <string>

namespace halcyra {

namespace TXGameTable {
struct XML_Buff;
}

// A line for each stat that it changes, then its special description. Empty when the tables lack that level.
// `withPassives` adds what the local player's passive skills contribute to a skill's buff.
std::string DescribeBuff(const TXGameTable::XML_Buff& buff, int level, bool withPassives);

std::string RemainingTimeText(int seconds);

}  // namespace halcyra
