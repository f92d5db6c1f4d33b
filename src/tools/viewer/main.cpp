// The character viewer: a player of a chosen class, level and equipment faces a monster of the NPC table without a
// server, and the damage of its hits is listed.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "characters/char_animator.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "engine/assets/assets.h"
#include "engine/render/orbit_rig.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "tools/stage/tool_stage.h"
#include "tools/viewer/character_tool.h"
#include "world/object_data.h"
#include "world/object_manager.h"

using namespace halcyra;

namespace {

// An npc of 0 stands for the first monster of the table, not for a row 0.
struct Request {
    std::string scene = "Field_Meadow";
    int pcClass = 0;
    int level = 1;
    int npc = 0;
    std::vector<int> items;
    std::array<float, 2> at{50, 50};
    float gap = 3;
    int attacks = 0;
    StageOptions stage;
};

// A bare node that CharacterTool reads for a starting position and yaw.
Ref<Node> Marker(const std::string& name, Vec3 place, float yaw) {
    const Ref<Node> marker = Node::Create(name);
    marker->SetPosition(place);
    marker->SetRotation(FromYaw(yaw));
    return marker;
}

// The result refers to a row inside the table, so the table must stay loaded while it is used. A
// nonzero index has to exist, whatever the class of that row; 0 takes the first row classed as a
// monster.
const XML_Npc& ChosenMonster(int index) {
    const Row<XML_Npc_Table> npcs = GetTable<XML_Npc_Table>();
    if (index != 0) {
        if (const Row<XML_Npc> row = npcs->Find(index)) return *row;
        throw Error(fmt::format("the NPC table has no row {}", index));
    }
    if (const Row<XML_Npc> row = FindRow(npcs->npc, &XML_Npc::hclass, std::string("monster"))) return *row;
    throw Error("the NPC table has no monster");
}

XmlElement Button(const std::string& text, const std::string& onClick) {
    return Element("Button", {{"style", "small"}, {"text", text}, {"onClick", onClick}});
}

// The strings tie the panel to code: the component's name, the bound labels and the click handlers
// must match what ViewerPanel offers, and SetUpViewer looks for HitLabel by its name.
XmlElement Panel() {
    std::vector<XmlElement> buttons{Button("Attack", "OnClickAttack")};
    for (const int skill : {111, 121, 131, 141}) {
        buttons.push_back(Button(fmt::format("Skill {}", skill), fmt::format("OnClickSkill({})", skill)));
    }
    buttons.push_back(Button("Face again", "OnClickReset"));
    const auto line = [](const std::string& bind) {
        return Element("Label", {{"bind", bind}, {"markup", "false"}, {"width", "fill"}, {"align", "left"}});
    };
    XmlElement hits =
        Element("Frame", {{"anchor", "right"}, {"offset", "-24 0"}, {"size", "180 360"}, {"flow", "column"}},
                {Element("Header", {{"text", "damage"}}), Element("Label", {{"name", "HitLabel"},
                                                                            {"markup", "false"},
                                                                            {"size", "fill"},
                                                                            {"fontSize", "26"},
                                                                            {"wrap", "true"},
                                                                            {"align", "top"}})});
    XmlElement bar =
        Element("Plate", {{"anchor", "bottom"}, {"offset", "0 16"}, {"flow", "column"}, {"gap", "6"}},
                {line("playerLabel"), line("monsterLabel"), Element("Row", {{"gap", "8"}}, std::move(buttons))});
    return Element("Panel", {{"size", "fill"}, {"component", "ViewerPanel"}}, {std::move(hits), std::move(bar)});
}

Ref<CharacterTool> SetUpViewer(const Request& request, ToolStage& tool) {
    const Vec3 middle(request.at[0], 0, request.at[1]);
    const Ref<Node> node = Node::Create("CharacterTool");
    // Kept inactive while its markers and label are filled in, so that the component does not
    // start with them unset.
    node->SetActive(false);
    const Ref<CharacterTool> viewer = node->Add<CharacterTool>();
    viewer->PlayerPos = Marker("PlayerPos", middle, 0);
    // The monster stands ahead along z and is turned to face the player: with the defaults the
    // player is at (50, 0, 50) and the monster at (50, 0, 53).
    viewer->EnermyPos = Marker("EnermyPos", middle + Vec3(0, 0, request.gap), 180);
    const Ref<Node> shown = tool.Show(Panel());
    viewer->hitLabel = shown->FindInTree("HitLabel")->Get<Label>();
    node->SetActive(true);
    // This frame lets OnStart run, which provides the object registry that LoadPlayer and
    // LoadEnermy use without a test.
    tool.Step();

    const Ref<OrbitRig> rig = Instantiate(Assets::instance->LoadTemplate("Camera/GameCamera"))->GetInTree<OrbitRig>();
    const Ref<Node> between = Node::Create("Between");
    // Halfway between the two and 1 above their base, (50, 1, 51.5) with the defaults, so that
    // both stay in view.
    between->SetPosition(middle + Vec3(0, 1, request.gap / 2));
    rig->follow = between;
    // Both stand on one line along z, so a turned camera keeps one from hiding the other.
    rig->horizontalAxis = 60;
    return viewer;
}

ItemList Items(const std::vector<int>& indexes) {
    ItemList items;
    for (const int index : indexes) {
        const auto item = MakeShared<ItemData>(index);
        // Numbered from 1 in the order given, because ItemChange keys the items by UID and equal
        // ones would collide. The same index given twice still makes two items.
        item->itemUID = static_cast<int64_t>(items.size()) + 1;
        item->SetInventory(IT_WEAR);
        items.push_back(item);
    }
    return items;
}

}  // namespace

int main(int argc, char** argv) try {
    Request request;
    CLI::App app(
        "Stands a player of a class and level before a monster of the NPC table, without a server, dresses "
        "it and lists the damage of its hits.");
    app.add_option("--scene", request.scene, "The map")->capture_default_str();
    app.add_option("--class", request.pcClass, "The player's class, 0 to 4")->capture_default_str();
    app.add_option("--level", request.level, "The player's level")->capture_default_str();
    app.add_option("--npc", request.npc, "The monster's row of the NPC table; the first monster by default");
    app.add_option("--item", request.items, "An item to wear, by its index in the item table");
    app.add_option("--at", request.at, "Where the player stands: x and z")->capture_default_str();
    app.add_option("--gap", request.gap, "How far ahead the monster stands")->capture_default_str();
    app.add_option("--attacks", request.attacks, "Attack this many times at the start");
    AddStageOptions(app, request.stage);
    CLI11_PARSE(app, argc, argv);

    // Comes before everything below, which needs its running client and loaded tables.
    ToolStage tool(request.stage);
    Scenes::Load(request.scene);
    // Gives the map a frame before the viewer is set up in it.
    tool.Step();
    const Ref<CharacterTool> viewer = SetUpViewer(request, tool);

    const Row<XML_ClassDataTable> classes = GetTable<XML_ClassDataTable>();
    const Row<XML_ClassData> pcClass = classes->classList.Find(request.pcClass);
    // Tested here because the row is dereferenced in the next call.
    if (!pcClass) throw Error(fmt::format("the class table has no class {}", request.pcClass));
    viewer->LoadPlayer(*pcClass, classes->getClassLevelInfo(request.pcClass, request.level));
    viewer->LoadEnermy(ChosenMonster(request.npc));
    // Waits until both models are loaded, but for no more than 60 frames, which is 2 seconds on
    // the stepped clock. After that the tool carries on with what is there.
    for (int frame = 0; frame < 60 && !(viewer->playerLoadingComplete && viewer->enermyLoadingComplete); ++frame) {
        tool.Step();
    }
    // Has to follow the wait, as ItemChange does nothing before the player's model is loaded.
    if (!request.items.empty()) viewer->ItemChange(Items(request.items));
    for (int i = 0; i < request.attacks; ++i) {
        viewer->Attack();
        // Leaves 8 frames between the starts of two attacks, about 0.27 seconds of stepped time.
        tool.Step(8);
    }
    // The seconds of a headless run count from here, on top of the frames already stepped for
    // loading and attacks. An error logged at any time since the stage was built makes this throw,
    // and the program then ends with 1.
    tool.Run("Halcyra character viewer");
    return 0;
} catch (const std::exception& failure) {
    LogError("{}", failure.what());
    return 1;
}
