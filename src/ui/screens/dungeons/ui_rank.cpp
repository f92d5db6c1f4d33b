/*
 * Draws four rankings, one to a tab, and under them the player's or the guild's own standing.
 * Choosing a tab leads through setList to that ranking's method, which first lets the owner of the
 * data ask the server. If a request went out, the method returns without drawing, and the list is
 * drawn when the answer has come. Otherwise it fills the rows, rewinds the grid and writes the own
 * line, in the level and power rankings after finding the own rank in the list.
 */
#include "ui/screens/dungeons/ui_rank.h"

#include "data/records/guild_data.h"
#include "data/records/player_data.h"
#include "data/util/battle_points.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Stands in the rank column for a player whose rank is below 1 and for an own guild that the
// ranking does not hold.
constexpr std::string_view kUnranked = "순위권밖입니다.";
// The rank column of the rows, and the room that the own guild's line gives the words of a guild out of the ranking.
constexpr float kRankColumnWidth = 70;
constexpr float kUnrankedWidth = 330;

std::string Thousands(double value) {
    return CommonUtil::ConvertValueStringFormat(value);
}

}  // namespace

HALCYRA_COMPONENT(UIRank);

void UIRank::Describe(Type<UIRank>& type) {
    type.Field("tabs", &UIRank::tabs);
    type.Field("levelGrid", &UIRank::levelGrid);
    type.Field("powerGrid", &UIRank::powerGrid);
    type.Field("pvpGrid", &UIRank::pvpGrid);
    type.Field("guildGrid", &UIRank::guildGrid);
    type.Field("levelMyName", &UIRank::levelMyName);
    type.Field("levelMyPortrait", &UIRank::levelMyPortrait);
    type.Field("levelMyRank", &UIRank::levelMyRank);
    type.Field("levelMyValue", &UIRank::levelMyValue);
    type.Field("powerMyName", &UIRank::powerMyName);
    type.Field("powerMyPortrait", &UIRank::powerMyPortrait);
    type.Field("powerMyRank", &UIRank::powerMyRank);
    type.Field("powerMyValue", &UIRank::powerMyValue);
    type.Field("pvpMyName", &UIRank::pvpMyName);
    type.Field("pvpMyPortrait", &UIRank::pvpMyPortrait);
    type.Field("pvpMyRank", &UIRank::pvpMyRank);
    type.Field("pvpMyValue", &UIRank::pvpMyValue);
    type.Field("guildMyName", &UIRank::guildMyName);
    type.Field("guildName", &UIRank::guildName);
    type.Field("guildmark1", &UIRank::guildmark1);
    type.Field("guildmark2", &UIRank::guildmark2);
    type.Field("guildMyRank", &UIRank::guildMyRank);
    type.Field("guildMyValue", &UIRank::guildMyValue);
    type.Field("guildMyValueCaption", &UIRank::guildMyValueCaption);
    type.Field("guildMyRankBox", &UIRank::guildMyRankBox);
    type.Field("guildNoneLabel", &UIRank::guildNoneLabel);
    type.Field("guildEmptyLabel", &UIRank::guildEmptyLabel);
    type.Method("clickTab", &UIRank::clickTab);
    type.Method("CloseRank", &UIRank::CloseRank);
}

void UIRank::OnCreate() {
    instance = this;
}

void UIRank::OnStart() {
    for (const Ref<UITabBase>& tab : tabs) tab->NonActive();
    curTab = 0;
    SelectTab(tabs, curTab);
    setList(0);
}

// A click for which SwitchTab returns false neither redraws the list nor asks for a new one.
void UIRank::clickTab(const std::string& name) {
    if (SwitchTab(tabs, curTab, name)) setList(curTab);
}

// The numbers are positions in tabs, so the tabs must be ordered level, power, PvP, guild. Any
// other number draws nothing.
void UIRank::setList(int tabnum) {
    switch (tabnum) {
        case 0: return SetLevelRankList();
        case 1: return SetPowerRankList();
        case 2: return SetPvpRankList();
        case 3: return SetGuildRankList();
        default: return;
    }
}

void UIRank::Rewind(const Ref<Grid>& grid) {
    grid->RepositionAndRewind();
}

// Callers pass rank 0 for a player without a standing, and every rank below 1 becomes the words
// for unranked. Without a local player the name is emptied and the portrait stays as it was. The
// line holds references to the labels, so it is meant to live only for this call.
void UIRank::ShowOwnLine(const OwnLine& line, int rank, const std::string& value) {
    const Shared<PlayerData> player = LocalPlayer();
    if (player) UIRank_ListItem::ShowClass(*line.portrait, player->charType.byClass);
    line.name->SetText(player ? player->szName : "");
    line.rank->SetText(rank < 1 ? std::string(kUnranked) : Thousands(rank));
    line.value->SetText(value);
}

// The own rank comes from the list of the last answer, but the own value is the character's level
// at this moment. It can therefore differ from the level in the player's row until a fresh list
// arrives.
void UIRank::SetLevelRankList() {
    if (ObjectManager::instance->sendLevelRankList()) return;
    const Shared<PlayerData> player = LocalPlayer();
    ObjectManager::instance->MyLevelRanking = 0;
    for (const RankInfoLevel& entry : levelRankList) {
        if (player && entry.R_PID == player->nPID) ObjectManager::instance->MyLevelRanking = entry.R_Rank;
    }
    levelRankItemList.Show(levelRankList, &UIRank_ListItem::SetLevelIcon);
    Rewind(levelGrid);
    ShowOwnLine({levelMyName, levelMyPortrait, levelMyRank, levelMyValue}, ObjectManager::instance->MyLevelRanking,
                Thousands(MyCharacter::Level()));
}

// The own rank is that of the list drawn: a player who has left the list has no rank from an earlier one.
void UIRank::SetPowerRankList() {
    if (ObjectManager::instance->sendPowerRankList()) return;
    const Shared<PlayerData> player = LocalPlayer();
    ObjectManager::instance->MyPowerRanking = 0;
    for (const RankInfoLevel& entry : powerRankList) {
        if (player && entry.R_PID == player->nPID) ObjectManager::instance->MyPowerRanking = entry.R_Rank;
    }
    powerRankItemList.Show(powerRankList, &UIRank_ListItem::SetPowerIcon);
    Rewind(powerGrid);
    // Computed now, like the level on its tab, and not taken from the player's row.
    ShowOwnLine({powerMyName, powerMyPortrait, powerMyRank, powerMyValue}, ObjectManager::instance->MyPowerRanking,
                Thousands(static_cast<double>(CommonUtil::GetPlayerBattlePoint())));
}

// Equal scores share a rank, and the next score's rank counts them all: 900, 900, 800 rank 1, 1, 3.
void UIRank::SetPvpRankList() {
    if (ObjectManager::instance->sendPvpRankList()) return;
    const ObjectManager::Players entries = ObjectManager::instance->getPvPRank();
    int rank = 1;
    int ties = 1;
    // Only neighbours are compared, so equal scores must stand next to each other in entries. The
    // first entry keeps the rank it came with, and the others count on from it. With 900, 900,
    // 800, 800, 700 and a first rank of 1, ties reaches 2 at the second entry, the third gets 1 +
    // 2 = 3, the fourth shares it, and the fifth gets 3 + 2 = 5.
    for (size_t i = 0; i < entries.size(); ++i) {
        CharacterStatus& status = entries[i]->objectData->status;
        if (i == 0) {
            rank = status.pvp_rank;
            continue;
        }
        if (status.pvp_score == entries[i - 1]->objectData->status.pvp_score) {
            ++ties;
        } else {
            rank += ties;
            ties = 1;
        }
        status.pvp_rank = rank;
    }
    // The rows read pvp_rank from the same records, so they are filled only after the loop has
    // written it.
    pvpRankItemList.Show(entries,
                         [](UIRank_ListItem& row, const Shared<PlayerData>& entry) { row.setPvpIcon(*entry); });
    Rewind(pvpGrid);
    const CharacterStatus* own = MyCharacter::Status();
    ShowOwnLine({pvpMyName, pvpMyPortrait, pvpMyRank, pvpMyValue}, own ? own->pvp_rank : 0,
                Thousands(own ? own->pvp_score : 0));
}

void UIRank::SetGuildRankList() {
    GuildManager& guilds = *GuildManager::instance;
    if (guilds.SendRank()) return;
    const std::vector<Shared<GuildData>> entries = guilds.GuildRankingSortList();
    guildRankItemList.Show(entries,
                           [](UIRank_ListItem& row, const Shared<GuildData>& guild) { row.setGuildIcon(*guild); });
    Rewind(guildGrid);
    guildEmptyLabel->SetActive(entries.empty());

    const Shared<PlayerData> player = LocalPlayer();
    // A player whose rank in the guild is still that of a join request counts as having no guild,
    // and so does one whose guild data is absent.
    const Shared<GuildData> own =
        player && player->GID != 0 && player->G_Rank > GR_JOIN_REQUEST ? player->guildData : nullptr;
    guildmark1->SetActive(static_cast<bool>(own));
    guildMyValueCaption->SetActive(static_cast<bool>(own));
    guildNoneLabel->SetActive(!own);
    if (!own) {
        guildmark1->SetSprite("");
        guildmark2->SetSprite("");
        // Blanked so that nothing of a former guild stays in the line.
        for (const Ref<Label>& label : {guildName, guildMyName, guildMyRank, guildMyValue}) label->SetText(" ");
        return;
    }
    GuildManager::SetGuildMark(*guildmark1, *guildmark2, own->Mark);
    guildName->SetText(own->Name);
    guildMyName->SetText(own->Master_Name);
    // Name, master and level come from the player's own guild data, so they show even for a guild
    // outside the ranking. Only the rank needs this lookup: a guild at 12 reads "12위", one not
    // found gets the words.
    const Shared<GuildData> ranked = guilds.GuildRankingList.Get(own->GID);
    guildMyRank->SetText(ranked ? std::to_string(ranked->Ranking) + "위" : std::string(kUnranked));
    // Set in both cases, so the column narrows again once the guild enters the ranking.
    guildMyRankBox->SetWidth(ranked ? kRankColumnWidth : kUnrankedWidth);
    guildMyValue->SetText(std::to_string(own->Level));
}

void UIRank::CloseRank() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
