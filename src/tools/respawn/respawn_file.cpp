/*
 * Turns the spawn table's XML into areas by map and back, changing between the file's tenths and
 * whole world units on the way. Loading runs from LoadRespawns through ReadRespawns to ReadArea,
 * and saving from SaveRespawns through WriteRespawns to WriteArea. Saving takes the working set by
 * mutable reference, since sorting the rectangles changes it in place.
 */
#include "tools/respawn/respawn_file.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/files.h"
#include "base/format.h"

namespace halcyra {
namespace {

// The file holds positions and radii in tenths of a world unit.
constexpr int kFileUnits = 10;

// Integer division drops the last digit towards zero: 1234 becomes 123 and -1234 becomes -123, so
// saving 123 again writes 1230. A missing attribute counts as 0.
int FromFile(const XmlElement& element, std::string_view attribute) {
    return element.Get<int>(attribute, 0) / kFileUnits;
}

respData ReadArea(const XmlElement& element) {
    respData area;
    area.area_num = element.Get<int>("area_num", 0);
    // An area without a type is a rectangle. Passing data() as a C string works because the
    // constant views a whole literal, which ends in a null character.
    area.resp_type = element.Get("resp_type", kRectangleArea.data());
    // The corners and the circle's values are optional because WriteArea writes only those of the
    // area's own shape.
    area.top = FromFile(element, "top");
    area.right = FromFile(element, "right");
    area.bottom = FromFile(element, "bottom");
    area.left = FromFile(element, "left");
    area.circle_pos_x = FromFile(element, "circle_pos_x");
    area.circle_pos_y = FromFile(element, "circle_pos_y");
    area.circle_radius = static_cast<float>(FromFile(element, "circle_radius"));
    area.dir = element.Require<int>("dir");
    area.moveRange = element.Require<int>("moverange");
    area.cycle = element.Require<int>("cycle");
    area.isarea = element.Require<int>("isarea");
    area.max = element.Require<int>("max");
    area.min = element.Require<int>("min");
    area.npc = element.Require("npc");
    area.floor = element.Get<int>("floor", 0);
    area.wave = element.Get<int>("wave", 0);
    area.difficulty = element.Get<int>("difficulty", 0);
    area.dayofweek = element.Get<int>("dayofweek", 0);
    area.classtype = element.Get<int>("classtype", 0);
    area.desc = element.Get("desc");
    return area;
}

// Afterwards left is at most right and bottom at most top, since top is the larger value on its
// axis. Left 50 and right 20 become left 20 and right 50.
void PutInOrder(respData& area) {
    if (area.right < area.left) std::swap(area.right, area.left);
    if (area.top < area.bottom) std::swap(area.top, area.bottom);
}

// Refused rather than wrapped: the file's tenths must fit the game's 32-bit numbers.
int InFileUnits(std::string_view attribute, double value, std::string_view where) {
    // The division is between integers and gives 214748364; ten times that is 2147483640, which
    // still fits an int.
    constexpr double kLargest = std::numeric_limits<int>::max() / kFileUnits;
    // Written as a negation so that NaN, for which every such comparison is false, is refused as
    // well.
    if (!(std::abs(value) <= kLargest)) {
        throw Error(Format("{0}: {1} {2} is out of range; the file holds tenths, so at most {3} either way", where,
                           attribute, value, static_cast<int>(kLargest)));
    }
    // The cast and the product rely on the range check above. The cast comes first, so the result
    // is a whole number of world units: 12.7 would give 120, not 127.
    return static_cast<int>(value) * kFileUnits;
}

// Only the values of the area's own shape are written, so an area switched from circle to
// rectangle loses its centre and radius once it is saved and loaded again. `where` serves the
// error message alone.
XmlElement WriteArea(const XmlElement& parent, const respData& area, std::string_view where) {
    XmlElement element = parent.Derive("resp");
    const auto put = [&](std::string_view attribute, int value) { element.Set(attribute, std::to_string(value)); };
    const auto putScaled = [&](std::string_view attribute, double value) {
        put(attribute, InFileUnits(attribute, value, where));
    };
    put("area_num", area.area_num);
    element.Set("resp_type", area.resp_type);
    if (area.IsRectangle()) {
        putScaled("top", area.top);
        putScaled("right", area.right);
        putScaled("bottom", area.bottom);
        putScaled("left", area.left);
    } else {
        putScaled("circle_pos_x", area.circle_pos_x);
        putScaled("circle_pos_y", area.circle_pos_y);
        // The fraction is dropped before scaling.
        putScaled("circle_radius", std::trunc(area.circle_radius));
    }
    put("dir", area.dir);
    put("moverange", area.moveRange);
    put("cycle", area.cycle);
    put("isarea", area.isarea);
    put("max", area.max);
    put("min", area.min);
    element.Set("npc", area.npc);
    put("floor", area.floor);
    put("wave", area.wave);
    put("difficulty", area.difficulty);
    put("dayofweek", area.dayofweek);
    put("classtype", area.classtype);
    if (!area.desc.empty()) element.Set("desc", area.desc);
    return element;
}

}  // namespace

// Elements with other names are passed over at both levels, so they are absent when the table is
// written again.
MonsterRespList ReadRespawns(const XmlElement& root) {
    if (root.name != "root") throw root.Fault("the spawn table's document element must be root, not " + root.name);
    MonsterRespList respawns;
    for (const XmlElement& respawn : root.children) {
        if (respawn.name != "respawn") continue;
        const int map = respawn.Require<int>("map");
        std::vector<respData> areas;
        for (const XmlElement& resp : respawn.children) {
            if (resp.name == "resp") areas.push_back(ReadArea(resp));
        }
        // The list holds one entry for each map, so a second <respawn> for the same map is refused
        // rather than merged.
        if (!respawns.Add(map, std::move(areas)))
            throw respawn.Fault("map " + std::to_string(map) + " is written twice");
    }
    return respawns;
}

MonsterRespList LoadRespawns(const std::filesystem::path& file) {
    return ReadRespawns(ReadXmlFile(file));
}

XmlElement WriteRespawns(MonsterRespList& respawns, RectangleOrder order) {
    XmlElement root{.name = "root"};
    for (auto& [map, areas] : respawns) {
        XmlElement respawn = root.Derive("respawn");
        respawn.Set("map", std::to_string(map));
        for (size_t row = 0; row < areas.size(); ++row) {
            respData& area = areas[row];
            // Sorting has to come before WriteArea so that the file gets the ordered corners. If a
            // later row is then refused, the rows sorted so far stay sorted in memory although the
            // file has not been written.
            if (order == RectangleOrder::Sorted && area.IsRectangle()) PutInOrder(area);
            // The row counts from 0, so an error names the same position that the command line
            // takes as MAP/ROW.
            respawn.children.push_back(WriteArea(respawn, area, Format("map {0} row {1}", map, row)));
        }
        root.children.push_back(std::move(respawn));
    }
    return root;
}

void SaveRespawns(const std::filesystem::path& file, MonsterRespList& respawns, RectangleOrder order) {
    // Written out whole before the file is touched, and then set in its place at once.
    WriteTextFile(file, WriteXml(WriteRespawns(respawns, order)));
}

}  // namespace halcyra
