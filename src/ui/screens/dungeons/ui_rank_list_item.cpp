/*
 * Fills one row of the ranking window, whichever ranking it belongs to. The row carries the parts
 * of all the rankings; a filling method writes the texts and marks of its own kind, has ShowParts
 * switch the groups, and blanks what belongs to the others, so that nothing from an earlier use
 * shows through. ShowMine, ShowClass and ShowRank do the work these methods share.
 */
#include "ui/screens/dungeons/ui_rank_list_item.h"

#include <array>

#include "data/records/guild_data.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "world/guild/guild_manager.h"

namespace halcyra {
namespace {

// Indexed by the class number of a player or entry, so the order matters: 0 gives "cha_pala" and 4
// gives "cha_Soul".
constexpr std::array<std::string_view, 5> kClassPortraits{"cha_pala", "cha_Lan", "cha_Edge", "cha_Gun", "cha_Soul"};

std::string Thousands(double value) {
    return CommonUtil::ConvertValueStringFormat(value);
}

}  // namespace

HALCYRA_COMPONENT(UIRank_ListItem);

void UIRank_ListItem::Describe(Type<UIRank_ListItem>& type) {
    type.Field("portrait", &UIRank_ListItem::portrait);
    type.Field("nameLabel", &UIRank_ListItem::nameLabel);
    type.Field("rankicons", &UIRank_ListItem::rankicons);
    type.Field("rankLabel", &UIRank_ListItem::rankLabel);
    type.Field("valueLabel", &UIRank_ListItem::valueLabel);
    type.Field("LevelObj", &UIRank_ListItem::LevelObj);
    type.Field("levelLabel", &UIRank_ListItem::levelLabel);
    type.Field("powerObj", &UIRank_ListItem::powerObj);
    type.Field("powerLabel", &UIRank_ListItem::powerLabel);
    type.Field("pvpObj", &UIRank_ListItem::pvpObj);
    type.Field("guildObj", &UIRank_ListItem::guildObj);
    type.Field("powerMark", &UIRank_ListItem::powerMark);
    type.Field("guildMyName", &UIRank_ListItem::guildMyName);
    type.Field("guildName", &UIRank_ListItem::guildName);
    type.Field("mark1", &UIRank_ListItem::mark1);
    type.Field("mark2", &UIRank_ListItem::mark2);
    type.Field("guildMark1", &UIRank_ListItem::guildMark1);
    type.Field("guildMark2", &UIRank_ListItem::guildMark2);
    type.Field("guildName2", &UIRank_ListItem::guildName2);
    type.Field("mineObj", &UIRank_ListItem::mineObj).Optional();
}

// UIRank calls this too, for the portrait in the own line. A class outside 0 to 4 leaves the
// portrait unchanged.
void UIRank_ListItem::ShowClass(Sprite& portrait, int pcClass) {
    if (pcClass >= 0 && pcClass < std::ssize(kClassPortraits)) portrait.SetSprite(kClassPortraits[pcClass]);
}

// Ranks 1 to 3 show their medal, the others their number.
void UIRank_ListItem::ShowRank(int rank) {
    for (const Ref<Node>& medal : rankicons) medal->SetActive(false);
    rankLabel->SetText("");
    // The number of medal nodes sets the limit: with three, rank 3 lights rankicons[2] and rank 4
    // is written out. The lower bound keeps rank 0 from indexing before the first medal; it is
    // written as a number, where the window's own line would say unranked.
    if (rank >= 1 && rank <= std::ssize(rankicons)) {
        rankicons[rank - 1]->SetActive(true);
    } else {
        rankLabel->SetText(Thousands(rank));
    }
}

void UIRank_ListItem::ShowParts(bool level, bool power, bool pvp, bool guild) {
    LevelObj->SetActive(level);
    powerObj->SetActive(power);
    pvpObj->SetActive(pvp);
    guildObj->SetActive(guild);
    // A guild row has no player: its mark and name take the portrait's and the name's place.
    portrait->SetActive(!guild);
    nameLabel->SetActive(!guild);
}

// Describe marks mineObj as optional, so a template may lack it and the row then shows no
// highlight.
void UIRank_ListItem::ShowMine(bool isMine) {
    if (mineObj) mineObj->SetActive(isMine);
}

void UIRank_ListItem::SetLevelIcon(const RankInfoLevel& entry) {
    const Shared<PlayerData> me = LocalPlayer();
    ShowMine(me && entry.R_PID == me->nPID);
    ShowClass(*portrait, entry.R_Class);
    nameLabel->SetText(entry.R_Name);
    ShowRank(entry.R_Rank);
    guildName2->SetText(entry.R_GuildName);
    guildMark1->SetActive(true);
    GuildManager::SetGuildMark(*guildMark1, *guildMark2, entry.R_GuildMark);
    levelLabel->SetText("LV " + Thousands(entry.R_Level));
    powerMark->SetActive(true);
    powerLabel->SetText(Thousands(entry.R_CombatPoint));
    // Level and battle points have labels of their own in this kind of row, which is why ShowParts
    // gets both flags and the common value stays empty.
    valueLabel->SetText("");
    ShowParts(true, true, false, false);
    guildName->SetText(" ");
    guildMyName->SetText(" ");
    mark1->SetSprite("");
    mark2->SetSprite("");
}

void UIRank_ListItem::setPvpIcon(const PlayerData& player) {
    const Shared<PlayerData> me = LocalPlayer();
    ShowMine(me && player.nPID == me->nPID);
    ShowClass(*portrait, player.charType.byClass);
    nameLabel->SetText(player.szName);
    // A player without object data still gets a row, with rank 0 and score 0. Otherwise the rank
    // is the one SetPvpRankList has just written into the record.
    const CharacterStatus* status = player.objectData ? &player.objectData->status : nullptr;
    ShowRank(status ? status->pvp_rank : 0);
    valueLabel->SetText(Thousands(status ? status->pvp_score : 0));
    ShowParts(false, false, true, false);
    guildName->SetText(" ");
    guildMyName->SetText(" ");
    for (const Ref<Sprite>& mark : {mark1, mark2, guildMark1, guildMark2}) mark->SetSprite("");
    guildName2->SetText("");
    powerMark->SetActive(false);
}

void UIRank_ListItem::setGuildIcon(const GuildData& guild) {
    const Shared<PlayerData> me = LocalPlayer();
    // A GID of 0 means no guild, so it must not match a row.
    ShowMine(me && me->GID != 0 && guild.GID == me->GID);
    portrait->SetSprite("");
    nameLabel->SetText(" ");
    GuildManager::SetGuildMark(*mark1, *mark2, guild.Mark);
    guildMyName->SetText(guild.Master_Name);
    guildName->SetText(guild.Name);
    ShowRank(guild.Ranking);
    // The value of a guild row is the guild's level, as in the window's own guild line.
    valueLabel->SetText(Thousands(guild.Level));
    ShowParts(false, false, false, true);
    guildMark1->SetSprite("");
    guildMark2->SetSprite("");
    guildName2->SetText("");
    powerMark->SetActive(false);
    // Comes last, when the texts and the visible parts are settled; a row without a widget skips
    // it.
    if (const auto widget = Get<Widget>()) widget->Reflow();
}

}  // namespace halcyra
