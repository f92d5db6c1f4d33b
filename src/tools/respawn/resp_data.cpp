/*
 * Ties the attribute names of the spawn file to the members of respData and sets a member from
 * text through that table. SetRespField finds the entry by name, and std::visit picks the
 * conversion that fits the member's type. RespFieldNames walks the same table, so the names it
 * returns are exactly those that can be set.
 */
#include "tools/respawn/resp_data.h"

#include <array>
#include <variant>

#include "base/error.h"
#include "base/format.h"
#include "base/value.h"

namespace halcyra {
namespace {

using Member = std::variant<int respData::*, float respData::*, std::string respData::*>;

struct Field {
    std::string_view attribute;
    Member member;
};

constexpr std::array kFields{
    Field{"area_num", &respData::area_num},
    Field{"desc", &respData::desc},
    Field{"resp_type", &respData::resp_type},
    Field{"circle_pos_x", &respData::circle_pos_x},
    Field{"circle_pos_y", &respData::circle_pos_y},
    Field{"circle_radius", &respData::circle_radius},
    Field{"left", &respData::left},
    Field{"top", &respData::top},
    Field{"right", &respData::right},
    Field{"bottom", &respData::bottom},
    Field{"dir", &respData::dir},
    Field{"cycle", &respData::cycle},
    Field{"npc", &respData::npc},
    Field{"moverange", &respData::moveRange},
    Field{"isarea", &respData::isarea},
    Field{"max", &respData::max},
    Field{"min", &respData::min},
    Field{"wave", &respData::wave},
    Field{"floor", &respData::floor},
    Field{"difficulty", &respData::difficulty},
    Field{"dayofweek", &respData::dayofweek},
    Field{"classtype", &respData::classtype},
};

template <class V>
V Parsed(std::string_view attribute, std::string_view value) {
    const std::optional<V> parsed = ParseValue<V>(value);
    if (!parsed) throw Error(Format("{0} does not take \"{1}\"", attribute, value));
    return *parsed;
}

}  // namespace

void SetRespField(respData& area, std::string_view attribute, std::string_view value) {
    for (const Field& field : kFields) {
        // The match is exact and minds case: "moverange" is found, but the member's own spelling
        // "moveRange" is not.
        if (field.attribute != attribute) continue;
        std::visit(
            [&]<class V>(V respData::* member) {
                if constexpr (std::is_same_v<V, std::string>) {
                    area.*member = std::string(value);
                } else {
                    // Parsed throws before the assignment takes place, so a value that does not
                    // fit leaves the area unchanged.
                    area.*member = Parsed<V>(attribute, value);
                }
            },
            field.member);
        return;
    }
    throw Error(Format("a spawn area has no field \"{0}\"", attribute));
}

std::vector<std::string_view> RespFieldNames() {
    std::vector<std::string_view> names;
    for (const Field& field : kFields) names.push_back(field.attribute);
    return names;
}

}  // namespace halcyra
