#include "tools/scene/test_scene_panel.h"

#include <fmt/format.h>

#include "characters/char_animator.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "tools/scene/world_manager.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(TestScenePanel);

void TestScenePanel::Describe(Type<TestScenePanel>& type) {
    type.Field("stateLabel", &TestScenePanel::stateLabel);
    type.Method("OnClickAttack", &TestScenePanel::OnClickAttack);
    type.Method("OnClickSkill", &TestScenePanel::OnClickSkill);
    type.Method("OnClickPlay", &TestScenePanel::OnClickPlay);
    type.Method("OnClickStop", &TestScenePanel::OnClickStop);
    type.Method("OnClickLoop", &TestScenePanel::OnClickLoop);
    type.Method("OnClickDummy", &TestScenePanel::OnClickDummy);
}

void TestScenePanel::OnClickAttack() {
    if (WorldManager::instance && WorldManager::instance->charAnimator())
        WorldManager::instance->charAnimator()->OnAttack(false);
}

void TestScenePanel::OnClickSkill(int skill) {
    if (WorldManager::instance && WorldManager::instance->charAnimator())
        WorldManager::instance->charAnimator()->OnSkill(skill);
}

void TestScenePanel::OnClickPlay() {
    if (WorldManager::instance) WorldManager::instance->StartPlayList();
}

void TestScenePanel::OnClickStop() {
    if (WorldManager::instance) WorldManager::instance->StopPlayList();
}

void TestScenePanel::OnClickLoop() {
    if (WorldManager::instance) WorldManager::instance->SetLoop(!WorldManager::instance->isLoop());
}

void TestScenePanel::OnClickDummy() {
    if (WorldManager::instance) WorldManager::instance->CreateDummyObj();
}

void TestScenePanel::Update() {
    if (!stateLabel || !WorldManager::instance) return;
    const WorldManager& world = *WorldManager::instance;
    const Ref<Node> player = world.playerObject();
    const Ref<CharAnimator> controller = world.charAnimator();
    const std::string place =
        player ? fmt::format("({:.1f}, {:.1f})", player->Position().x, player->Position().z) : "no player";
    const std::string state =
        controller && controller->animator ? std::string(controller->animator->CurrentState().name) : std::string("-");
    const size_t objects = ObjectManager::instance ? ObjectManager::instance->objectList().size() : 0;
    stateLabel->SetText(fmt::format("{}  {}  play list {}{} ({} entries)  {} objects", place, state,
                                    world.isRunningPlayList() ? "running" : "idle", world.isLoop() ? ", looping" : "",
                                    world.playlist().size(), objects));
}

}  // namespace halcyra
