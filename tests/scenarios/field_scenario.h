// The fixture of the scenarios played out in the field: the hero steers, and meets what a test spawns in front of it.
#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "engine/ui/world_follower.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/monsters.h"
#include "support/game_test.h"

namespace halcyra::test {

class FieldScenario : public GameTest {
protected:
    static constexpr int kMeadow = 3;

    // The hero stands at the meadow's usual spot. The monsters keep still, and hits do their plain damage, so that
    // a test sees only what it does itself.
    void StandInMeadow(Hero hero) {
        hero.prepare = [more = std::move(hero.prepare)](sandbox::Character& character) {
            character.map = kMeadow;
            character.position = {110, 0, 98};
            if (more) more(character);
        };
        EnterWorld(hero);
        Server().Get<sandbox::Combat>().isSteady = true;
        Server().Get<sandbox::Monsters>().areFrozen = true;
    }

    // That far in front of the camera, on the ground of the hero.
    static Vec3 Ahead(float distance) {
        return LocalObject()->Position() + Normalized(Flat(Camera::Main()->GetNode().Forward())) * distance;
    }

    Shared<ObjectData> SpawnAhead(int npcIndex, float distance = 3) {
        return AwaitBody(Server().world.Spawn(npcIndex, ServerPlayer().zone, Ahead(distance)).oid);
    }

    // The client's copy of a spawned object, once its body has loaded.
    Shared<ObjectData> AwaitBody(int oid, double seconds = kPatience) {
        const auto object = [oid] { return ObjectManager::instance->GetObject(oid); };
        WaitUntil([&] { return object() && object()->isLoadingComplete; }, "the body", seconds);
        Step(2);
        return object();
    }

    void TapCharacter(const ObjectData& object) {
        TapAt(*ProjectToLayout(*Camera::Main(), object.Position() + kUp * 0.6f));
    }

    Vec2 PlaceOf(std::string_view what) { return Find(what)->Position(); }

    // Holds the stick pushed that way for a while, then lets it go.
    void Steer(Vec2 direction, double seconds) {
        const Vec2 middle = PlaceOf("Stick/frame");
        MoveFinger(0, TouchPhase::Began, middle);
        MoveFinger(0, TouchPhase::Moved, middle + direction * 50.0f);
        Wait(seconds);
        MoveFinger(0, TouchPhase::Ended, middle + direction * 50.0f);
    }
};

}  // namespace halcyra::test
