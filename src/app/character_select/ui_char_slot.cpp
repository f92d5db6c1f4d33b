/*
 * Draws one place of the character list from a player id. SetPlayerUID stores the id, and
 * ResetSlot looks the player up afresh, so calling ResetSlot alone refreshes the slot after the
 * registry's choice has changed.
 */
#include "app/character_select/ui_char_slot.h"

#include "app/character_select/class_faces.h"
#include "base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UI_CharSlot);

void UI_CharSlot::Describe(Type<UI_CharSlot>& type) {
    type.Field("charName", &UI_CharSlot::charName);
    type.Field("charLevel", &UI_CharSlot::charLevel);
    type.Field("charPower", &UI_CharSlot::charPower);
    type.Field("charClass", &UI_CharSlot::charClass);
    type.Field("guildLabel", &UI_CharSlot::guildLabel);
    type.Field("charIcon", &UI_CharSlot::charIcon);
    type.Field("mark1", &UI_CharSlot::mark1);
    type.Field("mark2", &UI_CharSlot::mark2);
    type.Field("normal", &UI_CharSlot::normal);
    type.Field("empty", &UI_CharSlot::empty);
    type.Field("disabled", &UI_CharSlot::disabled);
    type.Field("highLight", &UI_CharSlot::highLight);
}

void UI_CharSlot::SetPlayerUID(int pid) {
    playerUID_ = pid;
    ResetSlot();
}

void UI_CharSlot::ResetSlot() {
    const Shared<PlayerData> player =
        ObjectManager::instance ? ObjectManager::instance->GetPlayer(playerUID_) : nullptr;
    normal->SetActive(static_cast<bool>(player));
    // One of the three faces shows at a time. Without a player, a slotNum of 0 or more means room
    // for a new character, and the default of -1 means a locked place.
    empty->SetActive(!player && slotNum >= 0);
    disabled->SetActive(!player && slotNum < 0);
    // The player test comes first, so a missing ObjectManager is not dereferenced here.
    highLight->SetActive(player && playerUID_ == ObjectManager::instance->playerUID);
    if (player) ShowCharacter(*player);
}

void UI_CharSlot::ShowCharacter(const PlayerData& player) {
    charName->SetText(player.szName);
    charLevel->SetText(Format("LV.{0}", player.nLevel));
    charPower->SetText(Format("전투력 {0}", player.combatPoint));
    if (InRange(kClassFaces, player.charType.byClass)) {
        charClass->SetText(kClassFaces[player.charType.byClass].name);
        charIcon->SetSprite(kClassFaces[player.charType.byClass].slotPicture);
    }
    ShowGuild(player);
}

void UI_CharSlot::ShowGuild(const PlayerData& player) {
    constexpr int kApplicant = 1;
    // An applicant, rank 1, sees the waiting text instead of the guild's name, and gets mark 0
    // just like a character without a guild.
    const bool hasMark = player.G_Rank != kApplicant && !player.G_Name.empty();
    guildLabel->SetText(player.G_Rank == kApplicant ? "가입 신청 대기중" : player.G_Name);
    GuildManager::SetGuildMark(*mark1, *mark2, hasMark ? player.G_Mark : 0);
}

}  // namespace halcyra
