/*
 * Shows the siege's result and takes the player out of the dungeon. OnCreate fills the rewards and
 * the ranking from what the guild state already holds, and Update reveals the exit button after a
 * delay. The button, hiding the screen and destroying it all end in Leave, which does its work a
 * single time.
 */
#include "ui/screens/guild/ui_castle_result.h"

#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "presentation/sound/sound_manager.h"
#include "world/guild/guild_manager.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(CastleResultUiData);
HALCYRA_COMPONENT(UICastleResult);

void CastleResultUiData::Describe(Type<CastleResultUiData>& type) {
    type.Field("GNameLabel", &CastleResultUiData::GNameLabel);
    type.Field("ScoreLabel", &CastleResultUiData::ScoreLabel);
    // The optional references may be missing from a row's layout, so OnCreate tests the own-guild
    // ones before it uses them.
    type.Field("Rank", &CastleResultUiData::Rank).Optional();
    type.Field("mark1", &CastleResultUiData::mark1);
    type.Field("mark2", &CastleResultUiData::mark2);
    type.Field("ourGuildMark", &CastleResultUiData::ourGuildMark).Optional();
    type.Field("ourGuildRow", &CastleResultUiData::ourGuildRow).Optional();
}

void UICastleResult::Describe(Type<UICastleResult>& type) {
    type.Base<TouchEffects<>>();
    type.Field("Reward_GoldLabel", &UICastleResult::Reward_GoldLabel);
    type.Field("Reward_DiaLabel", &UICastleResult::Reward_DiaLabel);
    type.Field("rankui", &UICastleResult::rankui);
    type.Field("ExitObj", &UICastleResult::ExitObj);
    type.Method("ClickExit", &UICastleResult::ClickExit);
}

// --- Hooks ---

void UICastleResult::OnCreate() {
    curTime = 0;
    for (const Ref<CastleResultUiData>& row : rankui) row->SetActive(false);
    Reward_GoldLabel->SetText(" ");
    Reward_DiaLabel->SetText(" ");
    ExitObj->SetActive(false);

    const GuildManager& guilds = *GuildManager::instance;
    Reward_GoldLabel->SetText(CommonUtil::ConvertValueStringFormat(guilds.reward_Gold));
    Reward_DiaLabel->SetText(CommonUtil::ConvertValueStringFormat(guilds.reward_Dia));
    const std::vector<CastleResultData>& results = guilds.CastleResultDataList;
    // An id of 0 stands for no guild, and the highlight below leaves it out.
    const int ownGid = LocalPlayer() ? LocalPlayer()->GID : 0;
    if (!results.empty() && SoundManager::instance) {
        // The first entry decides the sound: the winning one if it is the player's guild,
        // otherwise the losing one. With no results there is no sound.
        const bool isOurs = LocalPlayer() && results.front().GID == ownGid;
        SoundManager::instance->RunSound(isOurs ? kWonSound : kLostSound);
    }
    // Rows without a result stay hidden, and results beyond the last row are not shown.
    for (size_t i = 0; i < results.size() && i < rankui.size(); ++i) {
        CastleResultUiData& row = *rankui[i];
        row.SetActive(true);
        row.GNameLabel->SetText(results[i].GName);
        row.ScoreLabel->SetText(CommonUtil::ConvertValueStringFormat(results[i].Score));
        GuildManager::SetGuildMark(*row.mark1, *row.mark2, results[i].GMark);
        const bool isOurs = ownGid != 0 && results[i].GID == ownGid;
        if (row.ourGuildMark) row.ourGuildMark->SetActive(isOurs);
        if (row.ourGuildRow) row.ourGuildRow->SetActive(isOurs);
    }
}

void UICastleResult::Update() {
    // The button appears in the first frame that starts with the full time reached; after that
    // Update changes nothing more.
    if (curTime < exitTime) {
        curTime += Time::Delta();
    } else if (!ExitObj->ActiveSelf()) {
        ExitObj->SetActive(true);
    }
}

void UICastleResult::OnHide() {
    Leave();
}

void UICastleResult::OnDestroy() {
    Leave();
}

// --- Buttons ---

void UICastleResult::ClickExit() {
    Leave();
}

void UICastleResult::Leave() {
    // ClickExit may be followed by OnHide and then OnDestroy. The flag is set before anything is
    // sent, so the packets go out once.
    if (isClose) return;
    isClose = true;
    Network_Send::instance->C2G_Exit_Dungeon_Packet();
    if (LocalObject()) LocalObject()->ClearCatleBuff();
    // A player who still has party members listed leaves the party too, after the request to leave
    // the dungeon.
    if (LocalPlayer() && !LocalPlayer()->List_PartyMembers.empty()) Network_Send::instance->C2G_Party_Leave();
}

}  // namespace halcyra
