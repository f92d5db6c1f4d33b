/*
 * Draws one place of the guardian loadout and turns a tap on it into a summon request to the
 * server. RefreshGuardianSlot copies the guardian's number from the player's loadout into
 * guardianIndex_, and ClickIcon works from that copy, so a changed loadout counts here only after
 * the next refresh. A sent request starts a one-second cool-down that Update runs down, and
 * showing the slot or setting its index ends it early. ChangeWeapon stands apart from this and
 * works on the player's items alone.
 */
#include "ui/screens/guardians/ui_guardian_slot.h"

#include <algorithm>

#include "data/records/guardian_data.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "net/protocol/item_protocol.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kAlreadyOutText = 5016;
constexpr int kNoTicketText = 5015;
constexpr float kCoolDownSeconds = 1;
constexpr std::string_view kTicket = "isc_guardian_summon_ticket";

// Tickets may lie in several stacks, so the stack counts are added up: stacks of 3 and 2 give 5.
int Tickets(const PlayerData& player) {
    int tickets = 0;
    for (const auto& [uid, item] : player.itemList) {
        if (item->sub_type == kTicket) tickets += item->itemCount;
    }
    return tickets;
}

// Turned into a siege engine, the player has no guardian to call.
bool IsSiegeEngine() {
    const Shared<ObjectData> object = LocalObject();
    return object && object->HasBuffState(BSF_TRANSFORM_CARAPULT | BSF_TRANSFORM_CHARIOT);
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianSlot);

void UIGuardianSlot::Describe(Type<UIGuardianSlot>& type) {
    type.Field("SlotNum", &UIGuardianSlot::SlotNum);
    type.Field("guardianIcon", &UIGuardianSlot::guardianIcon);
    type.Field("epicBg", &UIGuardianSlot::epicBg);
    type.Method("ClickIcon", &UIGuardianSlot::ClickIcon);
    type.Method("ChangeWeapon", &UIGuardianSlot::ChangeWeapon);
}

void UIGuardianSlot::OnCreate() {
    SetGuardianIndex(0);
}

void UIGuardianSlot::OnShow() {
    DelayInit();
}

void UIGuardianSlot::DelayInit() {
    isDelay = false;
    currTime = 0;
}

// 0 stands for an empty slot, which ClickIcon ignores.
void UIGuardianSlot::SetGuardianIndex(int index) {
    guardianIndex_ = index;
    if (index == 0) guardianIcon->SetSprite("");
    guardianIcon->GetNode().SetActive(index != 0);
    isDelay = false;
}

void UIGuardianSlot::RefreshGuardianSlot() {
    // Hidden before the early returns below, so that an emptied slot does not keep the background
    // of the guardian it showed before.
    epicBg->GetNode().SetActive(false);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return SetGuardianIndex(0);
    SetGuardianIndex(player->UseGuardianList[SlotNum]);
    if (guardianIndex_ == 0) return;
    const Shared<GuardianData> guardian = player->GuardianList.Get(guardianIndex_);
    if (!guardian) return SetGuardianIndex(0);

    guardianIcon->GetNode().SetActive(true);
    if (UIGame::instance) guardianIcon->SetAtlas(UIGame::instance->GetAtlas(ItemData(guardian->item_index).atlas));
    guardianIcon->SetSprite(guardian->guardianicon + "_ss");
    if (guardian->iconeffect != 0) {
        epicBg->GetNode().SetActive(true);
        epicBg->SetSprite(CommonUtil::GetGuardianEpicBGName(guardian->grade));
    }
    skillindex = guardian->skill_index;
}

void UIGuardianSlot::ClickIcon() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || guardianIndex_ == 0 || isDelay || IsSiegeEngine()) return;
    if (player->guardian_Index() == guardianIndex_) return CommonUtil::OpenWarningMsg(kAlreadyOutText);
    // The tickets are counted before anything is sent. Without one, a running tutorial closes too,
    // as its summon cannot be made.
    if (Tickets(*player) < 1) {
        CommonUtil::OpenWarningMsg(kNoTicketText);
        if (UITutorialBase::instance) UITutorialBase::instance->Close();
        return;
    }
    Network_Send::instance->C2G_Guardian_Summon(guardianIndex_);
    // Set as soon as the request is sent, without waiting for an answer, so that quick taps do not
    // send it again.
    isDelay = true;
    currTime = 0;
}

void UIGuardianSlot::Update() {
    if (!isDelay) return;
    // Adds up frame times: with frames of 0.4 seconds the sum goes 0.4, 0.8, 1.2, and the third
    // frame frees the slot.
    currTime += Time::Delta();
    if (currTime < kCoolDownSeconds) return;
    isDelay = false;
    currTime = 0;
}

// Of unworn weapons of the same level, the first one met goes on.
void UIGuardianSlot::ChangeWeapon() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    Shared<ItemData> best;
    for (const auto& [uid, item] : player->itemList) {
        if (item->slotType != ITEM_EQUIP_SLOT::WEAPON || item->IsWorn()) continue;
        if (!best || item->itemLevel > best->itemLevel) best = item;
    }
    if (!best) return;
    constexpr int kWeaponSlot = 1;
    // The move is named by the item's present inventory and slot and by the worn slot it goes to;
    // the item list is left untouched here.
    Network_Send::instance->C2G_ITEM_Packet(IP_MOVEINVEN, best->inventory(), best->slotNum, IT_WEAR, kWeaponSlot);
}

}  // namespace halcyra
