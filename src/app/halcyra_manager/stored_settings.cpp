/*
 * Keeps a character's choices in the device's settings: skill and guardian slots, cool times,
 * combat options, potions and guides already seen. Keys contain the character's name, so
 * characters on one device do not share values. The save methods copy from the local player's
 * record to the settings and the load methods copy back, dropping slot entries that no longer fit.
 * Without a local player they do nothing. LoadUsedSkill must run before SaveUsedSkill has an
 * effect.
 */
#include "app/halcyra_manager.h"
#include "data/records/guardian_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "engine/platform/settings.h"
#include "engine/ui/sprite.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/ui_game.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// A guardian's `ui_skillicon_type` says which half of the slots takes it.
enum GuardianSlots { kAnySlot, kSecondHalf, kFirstHalf };
// Slots 0 to 2 form the first half, and slots from 3 on the second.
constexpr int kSlotsInHalf = 3;
constexpr Color kAutoPkColor{1, 0, 0, 1};

// Saving and loading both build their key here, as "USE_SKILL_Ann2" for slot 2 of a player named
// Ann. A change to the format would orphan the values already stored.
std::string SkillKey(const PlayerData& player, int slot) {
    return "USE_SKILL_" + player.szName + std::to_string(slot);
}

std::string GuardianKey(const PlayerData& player, int slot) {
    return player.szName + "_guardianSlot_" + std::to_string(slot);
}

std::string GuideKey(const PlayerData& player, std::string_view name) {
    return player.szName + std::string(name) + "_guide";
}

void RefreshGuardianSlots() {
    if (UIGamePad::instance) UIGamePad::instance->RefreshGuardianSlot();
}

// False when the stored guardian does not belong in that slot.
bool LoadGuardianSlot(PlayerData& player, int slot) {
    const int index = Settings::instance->GetInt(GuardianKey(player, slot));
    const Shared<GuardianData> guardian = player.GuardianList.Get(index);
    if (!guardian) {
        // The slot is emptied in memory, but the result is still true, so a guardian missing from
        // the list does not by itself cause the stored choice to be rewritten.
        player.UseGuardianList[slot] = 0;
        return true;
    }
    const int type = guardian->ui_skillicon_type;
    // A type outside the enum leaves the slot as it is in memory and asks for no rewrite.
    if (type < kAnySlot || type > kFirstHalf) return true;
    // For slot 1 the half is kFirstHalf, since 1 < 3: a guardian of type 2 or 0 fits, while one of
    // type 1 empties the slot and returns false.
    const bool fits = type == kAnySlot || type == (slot < kSlotsInHalf ? kFirstHalf : kSecondHalf);
    player.UseGuardianList[slot] = fits ? index : 0;
    return fits;
}

}  // namespace

void HalcyraManager::SaveUsedSkill() {
    const Shared<PlayerData> player = LocalPlayer();
    // Until they are loaded the slots are empty, and would wipe out the stored ones.
    if (!player || !player->areSkillSlotsLoaded) return;
    Settings& settings = *Settings::instance;
    for (int slot = 0; slot < std::ssize(player->UseSkillList); ++slot) {
        settings.SetInt(SkillKey(*player, slot), player->UseSkillList[slot]);
    }
    settings.SetFloat("GuardianGlobalCoolTime_" + player->szName, player->currGuardianGlobalCoolTime);
    settings.SetFloat("GuardianGlobalCoolTime2_" + player->szName, player->currGuardianGlobalCoolTime2);
}

void HalcyraManager::LoadUsedSkill() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const Settings& settings = *Settings::instance;
    for (int slot = 0; slot < std::ssize(player->UseSkillList); ++slot) {
        const int index = settings.GetInt(SkillKey(*player, slot));
        // A stored skill that is not in the player's active list leaves the slot at 0.
        player->UseSkillList[slot] = player->ActiveSkillList.Contains(index) ? index : 0;
    }
    // A cool time that is already running in memory wins over the stored one; the stored value
    // fills in just where the current one is 0. The second cool time follows the same rule.
    if (player->currGuardianGlobalCoolTime == 0) {
        player->currGuardianGlobalCoolTime = settings.GetFloat("GuardianGlobalCoolTime_" + player->szName);
    }
    if (player->currGuardianGlobalCoolTime2 == 0) {
        player->currGuardianGlobalCoolTime2 = settings.GetFloat("GuardianGlobalCoolTime2_" + player->szName);
    }
    // Set last, once the slots hold their stored values: this is what lets SaveUsedSkill write.
    player->areSkillSlotsLoaded = true;
}

void HalcyraManager::SaveUsedGuardian() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    for (int slot = 0; slot < std::ssize(player->UseGuardianList); ++slot) {
        Settings::instance->SetInt(GuardianKey(*player, slot), player->UseGuardianList[slot]);
    }
    RefreshGuardianSlots();
    Settings::instance->SetInt(player->szName + "_guardianAuto", player->guardian_autoSummonCheck ? 1 : 0);
}

// Restores the slots, then the auto-summon choice. If a guardian sat in the wrong half, the
// corrected slots are written back at the end.
void HalcyraManager::LoadUsedGuardian() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    bool needsRewrite = false;
    for (int slot = 0; slot < std::ssize(player->UseGuardianList); ++slot) {
        if (!LoadGuardianSlot(*player, slot)) needsRewrite = true;
    }
    RefreshGuardianSlots();
    // This must be read before the rewrite below, because SaveUsedGuardian also stores the
    // auto-summon choice and would otherwise replace it with the value still in memory.
    player->guardian_autoSummonCheck = Settings::instance->GetInt(player->szName + "_guardianAuto") == 1;
    if (needsRewrite) SaveUsedGuardian();
}

void HalcyraManager::SaveCounterAttack() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    Settings::instance->SetInt(player->szName + "_counterAttack", player->CounterAttack);
    Settings::instance->SetInt(player->szName + "_AutoPkOption", player->AutoPkOption);
}

void HalcyraManager::LoadCounterAttack() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    player->CounterAttack = Settings::instance->GetInt(player->szName + "_counterAttack");
    player->AutoPkOption = Settings::instance->GetInt(player->szName + "_AutoPkOption");
    // The icon is recoloured here so that it agrees with the loaded option: red for 1, white for
    // other values. The screen or its icon may not exist yet, and then just the player's record is
    // updated.
    if (UIGame::instance && UIGame::instance->pkicon) {
        UIGame::instance->pkicon->SetColor(player->AutoPkOption == 1 ? kAutoPkColor : kWhite);
    }
}

void HalcyraManager::SaveShowTargetUI() {
    const Shared<PlayerData> player = LocalPlayer();
    if (player) Settings::instance->SetInt(player->szName + "_showTargetUI", player->isShowTargetUI);
}

void HalcyraManager::LoadShowTargetUI() {
    const Shared<PlayerData> player = LocalPlayer();
    // Any stored value other than 0 becomes 1.
    if (player) player->isShowTargetUI = Settings::instance->GetInt(player->szName + "_showTargetUI") != 0 ? 1 : 0;
}

void HalcyraManager::LoadUsedPotion() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The default potion is looked up whether or not a choice is stored, as it is an argument of
    // the call, so the string-to-index table must be loaded before this runs.
    const auto load = [&](const char* key, std::string_view defaultSymbol) {
        return Settings::instance->GetInt(key + player->szName,
                                          GetTable<XML_StringToIndex_Table>()->IndexOf(defaultSymbol));
    };
    player->ActiveHPPotionItem = load("USE_HP_POTION_TYPE_", "Key_Instant_HpPotion_01");
    player->ActiveMPPotionItem = load("USE_MP_POTION_TYPE_", "Key_Instant_MpPotion_01");
}

void HalcyraManager::SaveGuide(std::string_view name) {
    if (LocalPlayer()) Settings::instance->SetInt(GuideKey(*LocalPlayer(), name), 1);
}

int HalcyraManager::LoadGuide(std::string_view name) {
    // Gives 1 once SaveGuide has stored the guide for this character, and 0 while there is no
    // local player.
    return LocalPlayer() ? Settings::instance->GetInt(GuideKey(*LocalPlayer(), name)) : 0;
}

}  // namespace halcyra
