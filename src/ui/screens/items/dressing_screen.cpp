/*
 * Puts the player's figure on the screen and lets the player switch its costume on or off. A click
 * only sends the wanted bits to the server; the icon is redrawn from the player's record when
 * refreshcoustumeicon is called.
 */
#include "ui/screens/items/dressing_screen.h"

#include "engine/scene/game_time.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "world/avatar/outfit.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr Vec3 kPose{0, -20, -1.5f};
constexpr float kSwitchCoolDown = 0.5f;
// Flipped with XOR, which leaves the other bits of the byte as they are: 2 becomes 3, and 3
// becomes 2 again.
constexpr int kHideCostumeBit = 1;

}  // namespace

void DressingScreen::Describe(Type<DressingScreen>& type) {
    type.Base<BagSpaceScreen>();
    type.Field("characterPos", &DressingScreen::characterPos);
    type.Field("costumeOnOfficon", &DressingScreen::costumeOnOfficon);
    type.Method("ClickCosutumeicon", &DressingScreen::ClickCosutumeicon);
}

void DressingScreen::Update() {
    custumeiconCooltime = std::max(custumeiconCooltime - Time::Delta(), 0.0f);
}

void DressingScreen::ClickCosutumeicon() {
    // Clicks within half a second of the last one sent are dropped; Update counts the time down
    // and stops at zero.
    if (custumeiconCooltime > 0) return;
    custumeiconCooltime = kSwitchCoolDown;
    Network_Send::instance->C2G_Etcp_Update_Gender_Bit(LocalPlayer()->charType.byGander ^ kHideCostumeBit);
}

void DressingScreen::refreshcoustumeicon() {
    costumeOnOfficon->SetSprite(LocalPlayer()->charType.HidesCostume() ? "costumeicon_off" : "costumeicon_on");
}

void DressingScreen::SetCharacter() {
    const Shared<PlayerData> player = LocalPlayer();
    // charObj is the same node as the player's gameObject once this has run, so the old figure
    // goes first. The test below then finds it dying and has a new one made.
    if (charObj) charObj->DestroyNow();
    if (!player->gameObject || player->gameObject->Dying()) player->MakeGameObject(PlainBodyPath(*player));
    charObj = player->gameObject;
    charObj->SetParent(characterPos);
    charObj->SetLocalTransform(kZero, FromEuler(kPose), kOne);
}

}  // namespace halcyra
