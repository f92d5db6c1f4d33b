// The six equip slots of the guardian book: slots 0 to 2 feed the pad's first guardian skill button and 3 to 5 its
// second, and a guardian's type decides which it may take.
#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Moves guardians in and out of the player's UseGuardianList, where an entry holds a guardian's
// index, or 0 for an empty slot. That list decides: slot cells and empty markers are drawn from
// it, and isSlotEquip on the record is kept in step with it. A change writes the list first, then
// calls DrawSlot, which reads it back, and ends with SaveSlots. The equip button looks for a slot
// itself, a click on a slot names one, and auto-equip refills the first row.
constexpr int kNotOwnedText = 20039;
constexpr int kNoFreeSlotText = 20040;
constexpr int kInASlotText = 5022;
constexpr int kWrongRowText = 5023;
constexpr int kNoGuardianText = 20048;
constexpr int kRowSlots = 3;

// Whether a guardian of that type may sit in that slot.
bool Fits(int type, int slot) {
    switch (type) {
        case UIGuardianInfoPage::UTIL: return true;
        case UIGuardianInfoPage::SHIELD: return slot >= kRowSlots;
        case UIGuardianInfoPage::ATTACK: return slot < kRowSlots;
        default: return false;
    }
}

bool IsOwned(const PlayerData& player, const GuardianData& guardian) {
    return player.GuardianList.Contains(guardian.index);
}

// The pad's slots are refreshed whenever there is a pad; the change notice and the effect follow
// only if the guardian is the one that is out.
void TellPad(int index, bool isOut) {
    const Ref<UIGamePad> pad = UIGamePad::instance;
    if (!pad) return;
    pad->RefreshGuardianSlot();
    if (!isOut) return;
    pad->OnRecvChangeGuardian();
    pad->SetGuardianEffect(index, true);
}

}  // namespace

void UIGuardianInfoPage::SaveSlots() {
    HalcyraManager::SaveUsedGuardian();
}

// Needs a player, a slot from 0 to 5 and an owned guardian: none of these is checked here. It does
// not save, so that a caller can fill several slots and save once.
void UIGuardianInfoPage::PutInSlot(int slot, const Shared<GuardianData>& guardian) {
    LocalPlayer()->UseGuardianList[slot] = guardian->index;
    guardian->isSlotEquip = true;
    DrawSlot(slot);
}

void UIGuardianInfoPage::EmptySlot(int slot) {
    const Shared<PlayerData> player = LocalPlayer();
    // The record is looked up through the slot's entry, so its flag has to be cleared before the
    // entry becomes 0. As in PutInSlot, the caller saves.
    if (const Shared<GuardianData> held = player->GuardianList.Get(player->UseGuardianList[slot])) {
        held->isSlotEquip = false;
    }
    player->UseGuardianList[slot] = 0;
    DrawSlot(slot);
}

// A slot shows its guardian's cell, or else the empty slot's marker: the same whichever way the slot was changed.
void UIGuardianInfoPage::DrawSlot(int slot) {
    const Shared<PlayerData> player = LocalPlayer();
    // An entry whose guardian the player does not own is drawn as empty, just like 0.
    const Shared<GuardianData> held = player ? player->GuardianList.Get(player->UseGuardianList[slot]) : nullptr;
    if (held) guardianEquipSlot[slot]->SetGuardianData(held, true);
    guardianEquipSlot[slot]->SetActive(static_cast<bool>(held));
    equipBlockObjs[slot]->SetActive(!held);
}

void UIGuardianInfoPage::ShowSlots() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        DrawSlot(slot);
        // Happens at most once per run, for the first filled slot: the click sets selectItem,
        // which stops the later ones.
        if (!selectItem && guardianEquipSlot[slot]->ActiveSelf()) ClickEquipSlotItem(guardianEquipSlot[slot]);
    }
}

void UIGuardianInfoPage::OnclickEquip() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!selectItem || !selectItem->guardianData || !player) return;
    const bool isEquipped = std::ranges::count(player->UseGuardianList, selectItem->guardianData->index) > 0;
    EquipSlot(selectItem->guardianData, isEquipped);
}

// isEquip tells the state before the click: true takes the guardian out of its slot, false puts it
// into one.
void UIGuardianInfoPage::EquipSlot(const Shared<GuardianData>& guardianData, bool isEquip) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !guardianData) return;
    if (!IsOwned(*player, *guardianData)) return CommonUtil::OpenWarningMsg(kNotOwnedText);
    // The change is made on the player's own record, since the one passed in may only display the
    // guardian and its flag would not count.
    const Shared<GuardianData> owned = player->GuardianList.Get(guardianData->index);
    const int index = owned->index;
    const bool isOut = player->guardian_Index() == index;
    if (isEquip) {
        for (int slot = 0; slot < kSlots; ++slot) {
            // The search does not stop at the first hit, so no entry for this guardian is left
            // behind.
            if (player->UseGuardianList[slot] != index) continue;
            // If the guardian is out, its effect on the pad is switched off while the slot still
            // names it.
            if (isOut && UIGamePad::instance) UIGamePad::instance->SetGuardianEffect(index, false);
            player->UseGuardianList[slot] = 0;
            DrawSlot(slot);
        }
        owned->isSlotEquip = false;
    } else {
        int free = -1;
        for (int slot = 0; slot < kSlots && free < 0; ++slot) {
            // The lowest free slot that fits wins. A SHIELD guardian with slot 3 taken and 4 and 5
            // free gets 4, even if slots 0 to 2 are empty.
            if (Fits(owned->ui_skillicon_type, slot) && player->UseGuardianList[slot] == 0) free = slot;
        }
        if (free < 0) return CommonUtil::OpenWarningMsg(kNoFreeSlotText);
        player->UseGuardianList[free] = index;
        DrawSlot(free);
        ClickEquipItem(guardianEquipSlot[free]);
        owned->isSlotEquip = true;
        TellPad(index, isOut);
    }
    if (const Ref<UIGuardianBookItem> cell = GetGuardianItem(index)) cell->SetGuardianData(cell->guardianData, false);
    SaveSlots();
    // Shown again without a base click, so the list does not jump to its first guardian.
    SetList(currIndex, false, true);
    // The cell is looked up anew, because SetList has filled the cells again and the one found
    // before may now hold another guardian.
    if (const Ref<UIGuardianBookItem> cell = GetGuardianItem(index)) ClickEquipItem(cell);
}

void UIGuardianInfoPage::OnclickRegisterGuardian(const std::string& slotNum) {
    const Shared<PlayerData> player = LocalPlayer();
    // Text that is no number becomes -1 and is turned away by the range test, before it can be
    // used as a position.
    const int slot = ParseNumber<int>(slotNum).value_or(-1);
    if (!player || slot < 0 || slot >= kSlots) return;
    if (player->UseGuardianList[slot] != 0) {
        // A filled slot takes two clicks to empty: the first marks it and selects its guardian,
        // the second finds the mark and takes the guardian out.
        if (selectObj[slot]->ActiveSelf()) {
            EmptySlot(slot);
            selectObj[slot]->SetActive(false);
        } else {
            selectObj[slot]->SetActive(true);
            ClickEquipItem(guardianEquipSlot[slot]);
        }
    } else {
        if (!selectItem || !selectItem->guardianData) return;
        const Shared<GuardianData> owned = player->GuardianList.Get(selectItem->guardianData->index);
        if (!owned) return CommonUtil::OpenWarningMsg(kNotOwnedText);
        // Keeps a guardian from sitting in two slots at once. Emptying its slot clears the flag
        // and lets it be placed again.
        if (owned->isSlotEquip) return CommonUtil::OpenWarningMsg(kInASlotText);
        if (!Fits(owned->ui_skillicon_type, slot)) return CommonUtil::OpenWarningMsg(kWrongRowText);
        PutInSlot(slot, owned);
    }
    // Read only now, because a click on a filled slot may have changed the selection above. 0
    // stands for none and is never taken as being out.
    const int selected = selectItem && selectItem->guardianData ? selectItem->guardianData->index : 0;
    TellPad(selected, selected != 0 && player->guardian_Index() == selected);
    // Follows the slot change, since the hints depend on the free entries and on isSlotEquip.
    RefreshSlotEffect();
    ShowEquipCaption();
    SaveSlots();
}

// The strongest guardians that may sit in the first row take it; the second row stays empty.
void UIGuardianInfoPage::ClickAutoEquip() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    if (player->GuardianList.empty()) return CommonUtil::OpenWarningMsg(kNoGuardianText);
    std::vector<Shared<GuardianData>> strongest;
    for (const auto& [index, guardian] : player->GuardianList) {
        // Slot 0 stands for the whole first row, so ATTACK and UTIL guardians are collected.
        if (Fits(guardian->ui_skillicon_type, 0)) strongest.push_back(guardian);
    }
    std::ranges::sort(strongest, std::ranges::greater{}, &GuardianData::battlePoint);

    for (int slot = 0; slot < kSlots; ++slot) {
        // Kept before EmptySlot sets the entry to 0, as the guardian's list cell still has to be
        // found and redrawn.
        const int index = player->UseGuardianList[slot];
        if (index == 0) continue;
        EmptySlot(slot);
        if (const Ref<UIGuardianBookItem> cell = GetGuardianItem(index))
            cell->SetGuardianData(cell->guardianData, false);
    }
    // Runs after all six slots are empty, so a guardian that was slotted before cannot end up in
    // two. With two candidates, slots 0 and 1 are filled and slot 2 stays empty.
    for (int slot = 0; slot < kRowSlots && slot < static_cast<int>(strongest.size()); ++slot) {
        PutInSlot(slot, strongest[slot]);
        if (const Ref<UIGuardianBookItem> cell = GetGuardianItem(strongest[slot]->index)) {
            cell->SetGuardianData(cell->guardianData, false);
        }
    }
    // Clears the old selection with its marks and hints, which were drawn for the slots as they
    // were before.
    ClickEquipItem(nullptr);
    guardianEquipSlot[0]->ClickGuardianItem();
    SaveSlots();
    // The base click leaves the first listed guardian selected, if the list has one.
    SetList(currIndex, true, true);
}

// Lights the free slots that the selected guardian could take. The hints go off first, so each
// early return leaves none lit. For a UTIL guardian outside the slots, with 1 and 4 empty, those
// two light up; for an ATTACK one only slot 1 does.
void UIGuardianInfoPage::RefreshSlotEffect() {
    for (const Ref<Node>& hint : guardianEquipSlotEffect) hint->SetActive(false);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !selectItem || !selectItem->guardianData || selectItem->guardianData->isSlotEquip) return;
    for (int slot = 0; slot < kSlots && slot < static_cast<int>(guardianEquipSlotEffect.size()); ++slot) {
        if (player->UseGuardianList[slot] == 0 && Fits(selectItem->guardianData->ui_skillicon_type, slot)) {
            guardianEquipSlotEffect[slot]->SetActive(true);
        }
    }
}

}  // namespace halcyra
