/*
 * Fills the guild ranking tab. Each time the tab is shown, SetList takes the sorted guilds from
 * GuildManager and has the row list call SetData for them, then lays out the grid and shows the
 * empty label if no rows came of it. A row keeps the id of its guild, and a click uses that id to
 * ask the server for the introduction.
 */
#include "ui/screens/guild/ui_guild_rank_list.h"

#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "world/guild/guild_manager.h"

namespace halcyra {
namespace {

// The first places have a medal in place of a number.
constexpr int kMedalPlaces = 3;

}  // namespace

HALCYRA_COMPONENT(UIGuildRankListItem);
HALCYRA_COMPONENT(UIGuildRankList);

void UIGuildRankListItem::Describe(Type<UIGuildRankListItem>& type) {
    type.Base<TouchEffects<>>();
    type.Field("rankicon", &UIGuildRankListItem::rankicon);
    type.Field("rankLabel", &UIGuildRankListItem::rankLabel);
    type.Field("levelLabel", &UIGuildRankListItem::levelLabel);
    type.Field("mark1", &UIGuildRankListItem::mark1);
    type.Field("mark2", &UIGuildRankListItem::mark2);
    type.Field("nameLabel", &UIGuildRankListItem::nameLabel);
    type.Field("masterNameLabel", &UIGuildRankListItem::masterNameLabel);
    type.Field("countLabel", &UIGuildRankListItem::countLabel);
    type.Field("expLabel", &UIGuildRankListItem::expLabel);
    type.Method("clickIntro", &UIGuildRankListItem::clickIntro);
}

// The guild must not be null. Labels are written in both the medal and the number case, so a row
// given another guild keeps no text of the one before.
void UIGuildRankListItem::SetData(const Shared<GuildData>& guild) {
    GID = guild->GID;
    const bool hasMedal = guild->Ranking >= 1 && guild->Ranking <= kMedalPlaces;
    // Place 2 uses "ranking_imagefont_02" and an empty label; place 4 has no medal and reads "4위".
    // The fixed "0" in the name is enough only while medal places have one digit.
    rankicon->SetSprite(hasMedal ? "ranking_imagefont_0" + std::to_string(guild->Ranking) : " ");
    rankLabel->SetText(hasMedal ? "" : std::to_string(guild->Ranking) + "위");
    levelLabel->SetText("Lv." + std::to_string(guild->Level));
    GuildManager::SetGuildMark(*mark1, *mark2, guild->Mark);
    nameLabel->SetText(guild->Name);
    masterNameLabel->SetText(guild->Master_Name);
    countLabel->SetText(std::to_string(guild->MemberCount) + " / " +
                        std::to_string(GuildManager::GuildMaxNum(guild->Level)));
    // A guild at the highest level shows no experience.
    expLabel->SetText(guild->Level == GuildManager::GuildMaxlevel()
                          ? ""
                          : "경험치 " + CommonUtil::ConvertValueStringFormat(guild->Exp));
}

void UIGuildRankListItem::clickIntro() {
    Network_Send::instance->C2G_Guild_Request_Introduction(GID);
}

void UIGuildRankList::Describe(Type<UIGuildRankList>& type) {
    type.Field("lsitGrid", &UIGuildRankList::lsitGrid);
    type.Field("emptyLabel", &UIGuildRankList::emptyLabel);
}

void UIGuildRankList::SetList() {
    // Must come before the empty label is set, which goes by the rows now in the list.
    rankitemList.Show(GuildManager::instance->GuildRankingSortList(), &UIGuildRankListItem::SetData);
    lsitGrid->RepositionAndRewind();
    emptyLabel->SetActive(rankitemList.empty());
}

}  // namespace halcyra
