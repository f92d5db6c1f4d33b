// One main stat of an item or a guardian.
#pragma once

#include <string>

namespace halcyra {

struct MainStat {
    std::string key;  // such as "a_physical_dmg"; empty for an unused line
    int value = 0;
};

}  // namespace halcyra
