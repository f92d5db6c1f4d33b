// The numbers of a fighter, by attribute code.
#pragma once

#include <array>
#include <string_view>

#include "net/protocol/combat_codes.h"

namespace halcyra::TXGameTable {
struct XML_ClassStats;
struct XML_Npc;
}  // namespace halcyra::TXGameTable

namespace halcyra::sandbox {

// Rates are in 1/10000.
inline constexpr int kWhole = 10000;

int Share(int value, int rate);

class Stats {
public:
    static Stats Of(const TXGameTable::XML_ClassStats& row);
    static Stats Of(const TXGameTable::XML_Npc& row);

    int operator[](int code) const { return values_.at(code); }
    // These ignore an unknown code or key ("a_max_hp").
    void Add(int code, int value);
    void Add(std::string_view key, int value);
    void Add(const Stats& other);

    // With the percentages worked into attack, defence, health and mana, as the client expects them.
    Stats Totals() const;

private:
    std::array<int, A_ATTR_MAX> values_{};
};

}  // namespace halcyra::sandbox
