/*
 * Plays the show of a dropped item, from resting on the ground to reaching its owner. `SetOwner`
 * starts a routine that waits, swaps the light and glow for the trail, and then moves the node a
 * step in each frame. The flight ends at the owner or when the owner is gone, and both ways lead
 * to `RemoveItem`.
 */
#include "world/loot/item_drop_item.h"

#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "presentation/sound/sound_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kRestSeconds = 3;
constexpr float kPickUpDistance = 1;
constexpr float kSprintDistance = 4;
// Below this height the flight rises a little in each frame, which bends it into an arc.
constexpr float kCeiling = 17;
constexpr float kLift = 0.05f;
constexpr int kPickUpSound = 46;

void Show(Ref<Node> part, bool isShown) {
    if (part) part->SetActive(isShown);
}

}  // namespace

HALCYRA_COMPONENT(ItemDropItem);

void ItemDropItem::Describe(Type<ItemDropItem>& type) {
    type.Field("ITEM_MOVE_SPEED", &ItemDropItem::ITEM_MOVE_SPEED);
    type.Field("DropType", &ItemDropItem::DropType);
    type.Field("goTrail", &ItemDropItem::goTrail).Optional();
    type.Field("goLight", &ItemDropItem::goLight).Optional();
    type.Field("glowObj", &ItemDropItem::glowObj).Optional();
}

void ItemDropItem::SetOwner(int oid) {
    // Set before the routine starts, since the flight looks the owner up by this id.
    ownerOID_ = oid;
    StartRoutine(RestThenFly());
}

Routine ItemDropItem::RestThenFly() {
    Show(goTrail, false);
    Show(goLight, true);
    co_await Seconds(kRestSeconds);
    Show(goLight, false);
    Show(glowObj, false);
    Show(goTrail, true);

    // Loot whose owner has left the world vanishes.
    while (const Shared<ObjectData> owner = ObjectManager::instance->GetObject(ownerOID_)) {
        // The owner is looked up again in each frame, so the item follows one who moves.
        const float distance = Distance(GetNode().Position(), owner->Position());
        // Tested before the step, so an item already within reach is picked up without flying.
        if (distance <= kPickUpDistance) break;
        FlyTowards(owner->Position(), distance);
        co_await NextFrame();
    }
    RemoveItem();
}

void ItemDropItem::FlyTowards(Vec3 goal, float distance) {
    // Close to the goal the speed doubles: with the default of 40, it is 80 under a distance of 4.
    const float speed = distance < kSprintDistance ? 2 * ITEM_MOVE_SPEED : ITEM_MOVE_SPEED;
    Vec3 position = MoveTowards(GetNode().Position(), goal, speed * Time::Delta());
    if (position.y < kCeiling) position.y += kLift;
    GetNode().SetPosition(position);
}

void ItemDropItem::RemoveItem() {
    // Loot that flies to other players disappears silently.
    const bool isForPlayer = LocalObject() && LocalObject()->nOID == ownerOID_;
    if (isForPlayer && DropType != 0 && SoundManager::instance) SoundManager::instance->RunSound(kPickUpSound);
    GetNode().Destroy();
}

}  // namespace halcyra
