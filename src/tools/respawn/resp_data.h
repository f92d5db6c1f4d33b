// One spawn area of the respawn editor, in whole world units, and the editor's working set of them by map.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace halcyra {

inline constexpr std::string_view kRectangleArea = "respt_rectangle";
inline constexpr std::string_view kCircleArea = "respt_circle";

struct respData {
    int area_num = 0;
    std::string desc;
    // Any shape but a rectangle is a circle.
    std::string resp_type;
    int circle_pos_x = 0;
    // The ground plane's second axis, the world's z.
    int circle_pos_y = 0;
    float circle_radius = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int dir = 0;
    int cycle = 0;
    // A number of the NPC table or a key symbol, kept as it was written.
    std::string npc;
    int moveRange = 0;
    int isarea = 0;
    int max = 0;
    int min = 0;
    int wave = 0;
    int floor = 0;
    int difficulty = 0;
    int dayofweek = 0;
    int classtype = 0;

    bool IsRectangle() const { return resp_type == kRectangleArea; }
    bool operator==(const respData&) const = default;
};

// Maps keep the order in which they were read or added, and so does each map's list.
using MonsterRespList = OrderedMap<int, std::vector<respData>>;

// Sets one field by its name in the file, such as "moverange" or "desc". Throws for an unknown name or a value
// that does not fit the field.
void SetRespField(respData& area, std::string_view attribute, std::string_view value);
// The names that `SetRespField` takes.
std::vector<std::string_view> RespFieldNames();

}  // namespace halcyra
