// Loads, edits, saves and converts the spawn tables in their XML authoring form.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "tools/respawn/respawn_editor.h"
#include "tools/respawn/respawn_panel.h"
#include "tools/stage/tool_stage.h"

using namespace halcyra;

namespace {

// The parser writes into these members through the references bound in main, so the initial values
// are what holds for options that were not given.
struct Request {
    std::filesystem::path dataFolder = ".";
    bool single = false;
    bool fresh = false;
    std::vector<std::string> edits;
    std::vector<int> additions;
    std::vector<std::string> removals;
    bool save = false;
    bool convert = false;
    bool list = false;
    bool window = false;
    int map = 0;
    StageOptions stage;
};

// Takes exactly two whole numbers: "3/0" gives map 3 and row 0, while "3" and "3/0/1" are refused.
// Whether that map and row exist is left to AreaAt.
std::pair<int, int> MapAndRow(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '/');
    const auto map = parts.size() == 2 ? ParseValue<int>(parts[0]) : std::nullopt;
    const auto row = parts.size() == 2 ? ParseValue<int>(parts[1]) : std::nullopt;
    if (!map || !row) throw Error(fmt::format("\"{}\" is no MAP/ROW", text));
    return {*map, *row};
}

// The returned reference points into the map's vector, so it must not be kept across an insertion
// or removal there.
respData& AreaAt(MonsterRespList& respawns, std::pair<int, int> place) {
    std::vector<respData>* areas = respawns.Find(place.first);
    if (!areas) throw Error(fmt::format("there is no map {}", place.first));
    if (place.second < 0 || place.second >= static_cast<int>(areas->size()))
        throw Error(fmt::format("map {} has no row {}", place.first, place.second));
    return (*areas)[place.second];
}

// MAP/ROW/FIELD=VALUE
void Edit(MonsterRespList& respawns, std::string_view edit) {
    // The first equals sign ends the field's name, and the slash is sought backwards from it, so a
    // value may hold both characters. "3/0/desc=a/b=c" splits into the place "3/0", the field
    // "desc" and the value "a/b=c".
    const size_t equals = edit.find('=');
    const size_t slash = edit.rfind('/', equals);
    if (equals == std::string_view::npos || slash == std::string_view::npos)
        throw Error(fmt::format("\"{}\" is no MAP/ROW/FIELD=VALUE", edit));
    SetRespField(AreaAt(respawns, MapAndRow(edit.substr(0, slash))), edit.substr(slash + 1, equals - slash - 1),
                 edit.substr(equals + 1));
}

// Additions run first, then edits, then removals, whatever their order on the command line. An
// edit can therefore address a row that was just added, and it counts rows as they stand before
// any removal. Removals run one by one and shift the later rows up, so giving "3/0" twice drops
// the first two rows of map 3.
void Apply(const Request& request, RespawnEditor& editor) {
    for (const int map : request.additions) {
        // "0" parses as a number, so a new row passes the monster check in Convert even before it
        // is edited.
        editor.monsterRespList[map].push_back(respData{.resp_type = std::string(kRectangleArea), .npc = "0"});
    }
    for (const std::string& edit : request.edits) Edit(editor.monsterRespList, edit);
    for (const std::string& removal : request.removals) {
        const auto place = MapAndRow(removal);
        // Called for its checks alone: it throws for a missing map or row, so the Find below
        // cannot return null and the erase stays in range.
        AreaAt(editor.monsterRespList, place);
        std::vector<respData>& areas = *editor.monsterRespList.Find(place.first);
        areas.erase(areas.begin() + place.second);
    }
}

// Prints the same row numbers, counted from 0, that --set and --remove take.
void List(const RespawnEditor& editor, std::string_view table) {
    for (const auto& [map, areas] : editor.monsterRespList) {
        fmt::print("map {}\n", map);
        for (size_t row = 0; row < areas.size(); ++row) {
            const respData& area = areas[row];
            fmt::print("  {} {}  {}-{} every {}\n", row, DescribeArea(area, table), area.min, area.max, area.cycle);
        }
    }
}

}  // namespace

// The try block spans the whole function, so a standard exception from any step ends in one log
// line and exit status 1, and no later step runs: a bad edit means that nothing is saved.
int main(int argc, char** argv) try {
    Request request;
    CLI::App app(
        "Loads DATA/Table_Respawn.xml (or, with --single, DATA/Table_Single_Dungeon.xml), changes it, "
        "saves it and converts it to DATA/Table/Byte/. Positions are given in whole world units.");
    app.add_option("data", request.dataFolder, "The data folder that holds the tables")->capture_default_str();
    app.add_flag("--single", request.single, "The spawn waves of the dungeons that the client plays alone");
    app.add_flag("--new", request.fresh, "Start from no maps rather than from the file");
    app.add_option("--add", request.additions, "Append a rectangle to this map, which is made when missing");
    app.add_option("--set", request.edits, "MAP/ROW/FIELD=VALUE, rows counted from 0; FIELD as in the file")
        ->each([](const std::string& edit) {
            // Stops a missing equals sign while the command line is parsed, before any table is
            // loaded. Edit checks the rest of the form.
            if (edit.find('=') == std::string::npos) throw CLI::ValidationError("--set", "needs FIELD=VALUE");
        });
    app.add_option("--remove", request.removals, "MAP/ROW");
    app.add_flag("--save", request.save, "Write the table back, replacing the file");
    app.add_flag("--convert", request.convert, "Convert the saved table to its binary form, and read that back");
    app.add_flag("--list", request.list, "Print the maps and their areas");
    app.add_flag("--window", request.window, "Show the working set in a window");
    app.add_option("--map", request.map, "The map that the window shows; the first one by default");
    AddStageOptions(app, request.stage);
    CLI11_PARSE(app, argc, argv);

    RespawnEditor editor(request.dataFolder);
    const std::string_view table = request.single ? RespawnEditor::kDungeonFile : RespawnEditor::kFieldFile;
    if (!request.fresh) request.single ? editor.LoadRespSingle() : editor.LoadResp();
    Apply(request, editor);
    // Saving comes before converting because Convert reads the file and not the working set; with
    // --convert alone, edits made in this run do not reach the binary form. It also comes before
    // listing, so a saved field table is listed with its rectangles already put in order.
    if (request.save) request.single ? editor.SaveRespSingle() : editor.SaveResp();
    if (request.convert) editor.Convert(table);
    if (request.list) List(editor, table);

    if (request.window || !request.stage.picture.empty() || request.stage.headless) {
        // Map 0 counts as not given and is replaced by the first map in the list. With an empty
        // list there is no first map to take, and 0 stays.
        editor.currentRespMap =
            request.map != 0 || editor.monsterRespList.empty() ? request.map : editor.monsterRespList.begin()->first;
        ToolStage stage(request.stage);
        stage.Show(RespawnPanel(editor, table));
        stage.Run("Halcyra respawns");
    }
    return 0;
} catch (const std::exception& failure) {
    LogError("{}", failure.what());
    return 1;
}
