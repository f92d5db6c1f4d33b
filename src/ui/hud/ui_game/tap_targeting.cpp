// Taps on characters in the world: they choose the target, and open what a townsperson has to offer.
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/system_text.h"
#include "engine/physics/physics.h"
#include "engine/platform/user_input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "net/network_send.h"
#include "presentation/sound/sound_manager.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"
#include "ui/screens/items/ui_potion_store.h"
#include "ui/screens/items/ui_shadow_store.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"
#include "world/shop/shop_manager.h"

namespace halcyra {
namespace {

// Turns a finished tap into a target and, for a townsperson close by, into a service.
// `_CheckTargetInfo`, run from the HUD's update, takes the first touch that ended on the world,
// casts a ray through it to find a character, and gives that character to the local controller as
// the player's choice. `Serve` follows only for an NPC within reach, and picks the screen by the
// NPC's index and class.
constexpr float kTapReach = 1000;
constexpr float kBlindReach = 1;
constexpr float kServiceReach = 5;

constexpr int kEventRewardNpc = 85;
constexpr int kFerryNpc = 91;
constexpr int kFerryTeleport = 146;
constexpr int kFirstCraftNpc = 96;
constexpr int kLastCraftNpc = 99;
constexpr int kFirstCraftType = 10;
constexpr int kPotionStore = 2;
constexpr int kShadowStoreClosedText = 20213;

// The node named "Pad" counts as open world, just as no widget does; under another name it would
// swallow the taps made on it.
bool LetsTouchThrough(const Ref<Widget>& widget) {
    return !widget || widget->GetNode().Name() == "Pad";
}

// A finger that is lifted after steering, or after closing a window, has not tapped the world.
bool TapsWorld(const Touch& touch) {
    // Both the widget where the press began and the one now under the finger must let it through,
    // so sliding off a button or onto one is no tap.
    return touch.phase == TouchPhase::Ended && LetsTouchThrough(Interface::instance->PressedBy(touch.id)) &&
           LetsTouchThrough(Interface::instance->WidgetAt(Canvas::FromPixels(touch.position)));
}

Shared<ObjectData> CharacterAt(Vec2 pixel) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    // Only the "Char" layer is tested, so things on other layers do not shield a character behind
    // them.
    const auto hit = Physics::instance->Raycast(camera->RayThrough(pixel), kTapReach, LayerMask::Of({"Char"}));
    const Ref<CharAnimator> controller = hit ? hit->collider->Get<CharAnimator>() : nullptr;
    return controller ? controller->objData : nullptr;
}

// The index is tested before the class: a merchant with index 96 would open the craft screen, not
// the potion store.
void OpenServiceByIndex(UIGameMenu& menu, const XML_Npc& npc) {
    if (npc.index == kEventRewardNpc) {
        menu.OpenMenu(UI_TYPE::UIEVENTREWARD);
    } else if (npc.index >= kFirstCraftNpc && npc.index <= kLastCraftNpc) {
        menu.OpenMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
        // NPCs 96 to 99 give craft types 10 to 13: for 98, 10 + 98 - 96 = 12.
        const int craftType = kFirstCraftType + npc.index - kFirstCraftNpc;
        if (UITimeDungeonCraft::instance) UITimeDungeonCraft::instance->SetCraftTypeNum(craftType);
    } else if (npc.lclass == "merchant") {
        menu.OpenMenu(UI_TYPE::UIPOTIONSTORE);
        if (UIPotionStore::instance) UIPotionStore::instance->SetStoreIndex(kPotionStore);
    }
}

// Runs after `OpenServiceByIndex` for the same NPC, so the classes here must stay distinct from
// those there, or one tap opens two screens.
void OpenServiceByKind(UIGameMenu& menu, const XML_Npc& npc) {
    if (npc.lclass == "merchant_shadow") {
        if (!ShopManager::instance->isShadowStore()) return CommonUtil::OpenWarningMsg(kShadowStoreClosedText);
        menu.OpenMenu(UI_TYPE::UISHADOWSTORE);
        // The NPC's own index names the store here, while the potion store has a fixed one.
        if (UIShadowStore::instance) UIShadowStore::instance->SetStoreIndex(npc.index);
    } else if (npc.lclass == "recovery_exp") {
        menu.OpenMenu(UI_TYPE::DEATHPENALTY);
    } else if (npc.lclass == "official") {
        menu.OpenMenu(UI_TYPE::UIWORLDBOSS);
    } else if (npc.lclass == "merchant_christmas") {
        menu.OpenMenu(UI_TYPE::UIEVENT_STORE);
    }
}

void Serve(const XML_Npc& npc) {
    // The teleport and the voice need no menu, so they come before the test for it.
    if (npc.index == kFerryNpc) Network_Send::instance->C2G_Teleport(kFerryTeleport, true);
    if (npc.hclass == "npc" && npc.Hit_voice != 0 && SoundManager::instance) {
        SoundManager::instance->RunVoice(npc.Hit_voice);
    }
    if (!UIGameMenu::instance) return;
    OpenServiceByIndex(*UIGameMenu::instance, npc);
    OpenServiceByKind(*UIGameMenu::instance, npc);
}

}  // namespace

void UIGame::_CheckTargetInfo() {
    const std::vector<Touch>& touches = UserInput::instance->Touches();
    const auto tap = std::ranges::find_if(touches, TapsWorld);
    // The controller is tested here because the lines below use it and `LocalObject()`. Further
    // taps in the same update are ignored.
    if (tap == touches.end() || !LocalController()) return;
    const Shared<ObjectData> tapped = CharacterAt(tap->position);
    // A tap on empty ground or on the player's own character leaves the current target as it is.
    if (!tapped || tapped->IsLocalPlayer()) return;

    const float distance = Distance(tapped->Position(), LocalObject()->Position());
    // Under blindness a character more than 1 away can be neither targeted nor asked for a
    // service; at exactly 1 it still can.
    if (LocalObject()->HasBuffState(BSF_BLIND) && distance > kBlindReach) return;
    LocalController()->SetUserSelectTargetData(tapped);
    OnClose_PartyButton();

    // A player's `charID` is no NPC index.
    const Row<XML_Npc> npc = tapped->nPID == 0 ? GetTable<XML_Npc_Table>()->Find(tapped->charID) : nullptr;
    // The target is already chosen at this point, whatever the distance. At 4.9 the NPC also
    // serves; at 5 it is only targeted.
    if (npc && distance < kServiceReach) Serve(*npc);
}

}  // namespace halcyra
