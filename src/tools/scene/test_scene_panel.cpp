/*
 * Turns button clicks into calls on the current WorldManager and writes that world's state into a
 * label at every update. Template refers to the component, its labels and its handlers by name,
 * and Describe registers those names, so a rename has to be made in both. The panel keeps no state
 * beyond its two label references. Each handler looks the world up anew and does nothing when
 * there is none.
 */
#include "tools/scene/test_scene_panel.h"

#include <fmt/format.h>

#include "characters/char_animator.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "tools/scene/world_manager.h"
#include "tools/stage/tool_stage.h"
#include "world/object_manager.h"

namespace halcyra {

namespace {

// Each pair is a caption and the operation name that is handed to RunDataOperation, which has to
// know it. The two conversions of a single file need a file name and so have no button here.
constexpr std::array kDataButtons{
    std::pair{"Load field", "LoadResp"},       std::pair{"Save field", "SaveResp"},
    std::pair{"Load waves", "LoadRespSingle"}, std::pair{"Save waves", "SaveRespSingle"},
    std::pair{"Convert", "TestXML"},
};

// The onClick text is a registered method's name, with its argument in brackets where it takes
// one, as in "OnClickSkill(111)".
XmlElement Button(const std::string& text, const std::string& onClick) {
    return Element("Button", {{"style", "small"}, {"text", text}, {"onClick", onClick}});
}

}  // namespace

HALCYRA_COMPONENT(TestScenePanel);

void TestScenePanel::Describe(Type<TestScenePanel>& type) {
    type.Field("stateLabel", &TestScenePanel::stateLabel);
    type.Field("dataLabel", &TestScenePanel::dataLabel);
    type.Method("OnClickAttack", &TestScenePanel::OnClickAttack);
    type.Method("OnClickSkill", &TestScenePanel::OnClickSkill);
    type.Method("OnClickPlay", &TestScenePanel::OnClickPlay);
    type.Method("OnClickStop", &TestScenePanel::OnClickStop);
    type.Method("OnClickLoop", &TestScenePanel::OnClickLoop);
    type.Method("OnClickDummy", &TestScenePanel::OnClickDummy);
    type.Method("OnClickData", &TestScenePanel::OnClickData);
}

// Needs no panel or world, but reads the data folder once: a folder set after this call does not
// appear in the label.
XmlElement TestScenePanel::Template() {
    std::vector<XmlElement> buttons{Button("Attack", "OnClickAttack")};
    // The same four skills that the number keys use; 121, for example, gives the caption "Skill
    // 121" and the call "OnClickSkill(121)".
    for (const int skill : {111, 121, 131, 141}) {
        buttons.push_back(Button(fmt::format("Skill {}", skill), fmt::format("OnClickSkill({})", skill)));
    }
    for (const auto& [text, method] : {std::pair{"Play", "OnClickPlay"},
                                       {"Stop", "OnClickStop"},
                                       {"Loop", "OnClickLoop"},
                                       {"Dummy", "OnClickDummy"}}) {
        buttons.push_back(Button(text, method));
    }
    std::vector<XmlElement> dataButtons;
    for (const auto& [text, operation] : kDataButtons) {
        // The pair for "Load field" becomes the call "OnClickData(LoadResp)", so the operation's
        // name reaches the handler as its text argument.
        dataButtons.push_back(Button(text, fmt::format("OnClickData({})", operation)));
    }
    XmlElement row = Element("Row", {{"gap", "8"}}, std::move(buttons));
    XmlElement dataRow = Element("Row", {{"gap", "8"}}, std::move(dataButtons));
    XmlElement state = Element("Label", {{"bind", "stateLabel"}, {"markup", "false"}, {"width", "fill"}});
    XmlElement data = Element("Label", {{"bind", "dataLabel"},
                                        {"markup", "false"},
                                        {"width", "fill"},
                                        {"text", "data folder " + WorldManager::dataPath.string()}});
    return Element("Panel", {{"size", "fill"}, {"component", "TestScenePanel"}},
                   {Element("Plate", {{"anchor", "bottom"}, {"offset", "0 16"}, {"flow", "column"}, {"gap", "8"}},
                            {std::move(state), std::move(row), std::move(data), std::move(dataRow)})});
}

// The world has no controller until its player has been made, so a click before that is dropped.
void TestScenePanel::OnClickAttack() {
    if (WorldManager::instance && WorldManager::instance->charAnimator())
        WorldManager::instance->charAnimator()->OnAttack(false);
}

void TestScenePanel::OnClickSkill(int skill) {
    if (WorldManager::instance && WorldManager::instance->charAnimator())
        WorldManager::instance->charAnimator()->OnSkill(skill);
}

// A click while the list is running changes nothing, because StartPlayList keeps the routine it
// has.
void TestScenePanel::OnClickPlay() {
    if (WorldManager::instance) WorldManager::instance->StartPlayList();
}

void TestScenePanel::OnClickStop() {
    if (WorldManager::instance) WorldManager::instance->StopPlayList();
}

// Turning the loop off does not cut a pass short: the routine looks at the flag only after the
// last entry's wait.
void TestScenePanel::OnClickLoop() {
    if (WorldManager::instance) WorldManager::instance->SetLoop(!WorldManager::instance->isLoop());
}

void TestScenePanel::OnClickDummy() {
    if (WorldManager::instance) WorldManager::instance->CreateDummyObj();
}

// Exceptions stop here, so a failed load or conversion leaves the scene running, with the reason
// both in the log and in the label.
void TestScenePanel::OnClickData(const std::string& operation) {
    if (!WorldManager::instance) return;
    std::string outcome;
    try {
        outcome = WorldManager::instance->RunDataOperation(operation);
    } catch (const std::exception& failure) {
        LogError("{} failed: {}", operation, failure.what());
        outcome = fmt::format("{} failed: {}", operation, failure.what());
    }
    if (dataLabel) dataLabel->SetText(outcome);
}

void TestScenePanel::Update() {
    // Without the label there is nowhere to write, and without a world nothing to tell; the label
    // then keeps its last text.
    if (!stateLabel || !WorldManager::instance) return;
    const WorldManager& world = *WorldManager::instance;
    const Ref<Node> player = world.playerObject();
    const Ref<CharAnimator> controller = world.charAnimator();
    // Shows the ground position, x and z, and leaves out the height: a player at (48, 0, 42) reads
    // "(48.0, 42.0)".
    const std::string place =
        player ? fmt::format("({:.1f}, {:.1f})", player->Position().x, player->Position().z) : "no player";
    // A controller can exist before its animator, while the model is still loading, so both are
    // tested; until then the state reads "-".
    const std::string state =
        controller && controller->animator ? std::string(controller->animator->CurrentState().name) : std::string("-");
    // The registry is made when the first player or dummy needs it, so its absence counts as no
    // objects.
    const size_t objects = ObjectManager::instance ? ObjectManager::instance->objectList().size() : 0;
    stateLabel->SetText(fmt::format("{}  {}  play list {}{} ({})  {}", place, state,
                                    world.isRunningPlayList() ? "running" : "idle", world.isLoop() ? ", looping" : "",
                                    Counted(world.playlist().size(), "entry", "entries"), Counted(objects, "object")));
}

}  // namespace halcyra
