/*
 * Builds the editor window as a tree of elements from the editor's working set. One pass over the
 * maps gives the first list and the area total, and a second over the chosen map's areas gives the
 * other list. Each entry becomes a Stat line, gold where it is the editor's current map or area.
 * The editor is only read, so the tree shows its state at the time of the call and has to be built
 * again after a change.
 */
#include "tools/respawn/respawn_panel.h"

#include <fmt/format.h>

#include "tools/stage/tool_stage.h"

namespace halcyra {
namespace {

XmlElement Line(const std::string& caption, const std::string& value, bool chosen = false) {
    return Element("Stat", {{"text", caption}, {"value", value}, {"color", chosen ? "gold" : "white"}});
}

XmlElement ListFrame(const std::string& width, const std::string& title, std::vector<XmlElement> lines) {
    XmlElement list = Element("List", {{"gap", "2"}}, std::move(lines));
    return Element("Frame", {{"size", width + " fill"}, {"flow", "column"}},
                   {Element("Header", {{"text", title}}), Element("Well", {{"size", "fill"}}, {std::move(list)})});
}

}  // namespace

std::string DescribeArea(const respData& area, std::string_view table) {
    const std::string shape =
        area.IsRectangle()
            ? fmt::format("rect ({}, {})-({}, {})", area.left, area.bottom, area.right, area.top)
            : fmt::format("circle ({}, {}) r {}", area.circle_pos_x, area.circle_pos_y, area.circle_radius);
    const std::string line = fmt::format("#{} npc {}  {}  dir {}", area.area_num, area.npc, shape, area.dir);
    // The name has to equal the dungeon file's exactly; for any other table the line ends with the
    // direction.
    if (table != RespawnEditor::kDungeonFile) return line;
    return fmt::format("{}  wave {} floor {} difficulty {}", line, area.wave, area.floor, area.difficulty);
}

XmlElement RespawnPanel(const RespawnEditor& editor, std::string_view table) {
    int areaCount = 0;
    std::vector<XmlElement> maps;
    for (const auto& [map, areas] : editor.monsterRespList) {
        areaCount += static_cast<int>(areas.size());
        maps.push_back(Line(fmt::format("map {}", map), Counted(areas.size(), "area"), map == editor.currentRespMap));
    }

    std::vector<XmlElement> lines;
    // Null when the current map is not in the working set; the area list then stays empty and its
    // title says that no map is chosen.
    const std::vector<respData>* chosen = editor.monsterRespList.Find(editor.currentRespMap);
    if (chosen) {
        for (int i = 0; i < static_cast<int>(chosen->size()); ++i) {
            const respData& area = (*chosen)[i];
            // The current index is a position in this vector, not the area's own number, so it is
            // compared with the loop counter.
            lines.push_back(Line(DescribeArea(area, table),
                                 fmt::format("{}-{} every {}", area.min, area.max, area.cycle),
                                 i == editor.currentRespIndex));
        }
    }
    const std::string title = chosen ? fmt::format("map {}", editor.currentRespMap) : "no map chosen";
    return ToolPage(fmt::format("Respawns: {}.xml", table),
                    fmt::format("{}, {}", Counted(maps.size(), "map"), Counted(areaCount, "area")),
                    {ListFrame("280", "maps", std::move(maps)), ListFrame("fill", title, std::move(lines))});
}

}  // namespace halcyra
