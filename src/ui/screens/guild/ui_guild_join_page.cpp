/*
 * Lists guilds and takes the player from a row to the join popup. SetList takes the ranking or the
 * search results, adds the guild already applied to and gives each row one guild, which the row
 * keeps for its buttons. Searching and refreshing only ask for new data and don't redraw the list
 * themselves. A join click must pass the pending, penalty and level tests before the page's popup
 * opens, and a withdrawal goes through a question box first.
 */
#include "ui/screens/guild/ui_guild_join_page.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "net/protocol/guild_protocols.h"
#include "ui/screens/guild/ui_guild_join_popup.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/guild/guild_manager.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

enum Message : int {
    kRankCooling = 20115,
    kPenaltyOrLevel = 20118,
    kRequestPending = 20124,
};

std::string MemberCount(const GuildData& guild) {
    return std::to_string(guild.MemberCount) + " / " + std::to_string(GuildManager::GuildMaxNum(guild.Level));
}

}  // namespace

HALCYRA_COMPONENT(UIGuildListItem);
HALCYRA_COMPONENT(UIGuildJoinPage);

void UIGuildListItem::Describe(Type<UIGuildListItem>& type) {
    type.Base<TouchEffects<>>();
    type.Field("guildmark1", &UIGuildListItem::guildmark1);
    type.Field("guildmark2", &UIGuildListItem::guildmark2);
    type.Field("guildname", &UIGuildListItem::guildname);
    type.Field("guildmastername", &UIGuildListItem::guildmastername);
    type.Field("guildtotalnum", &UIGuildListItem::guildtotalnum);
    type.Field("autojoinBtn", &UIGuildListItem::autojoinBtn);
    type.Field("joinBtn", &UIGuildListItem::joinBtn);
    type.Field("joinCancelBtn", &UIGuildListItem::joinCancelBtn);
    type.Method("clickitem", &UIGuildListItem::clickitem);
    type.Method("clickguildjoin", &UIGuildListItem::clickguildjoin);
    type.Method("clickCancelJoin", &UIGuildListItem::clickCancelJoin);
    type.Method("sendCancelJoin", &UIGuildListItem::sendCancelJoin);
}

// The guild must not be null: its fields are read without a test.
void UIGuildListItem::SetData(const Shared<GuildData>& guild) {
    gData = guild;
    GuildManager::SetGuildMark(*guildmark1, *guildmark2, guild->Mark);
    guildname->SetText(guild->Name);
    guildmastername->SetText(guild->Master_Name);
    guildtotalnum->SetText(MemberCount(*guild));
    const Shared<PlayerData> player = LocalPlayer();
    // While a request is pending, the player's guildData holds the guild applied to. Exactly one
    // of the three buttons shows: withdrawing for that guild, otherwise one of the two join
    // buttons, chosen by the GIF_AUTO_JOIN bit.
    const bool isApplied = player && player->guildData && player->guildData->GID == guild->GID;
    const bool isAutoJoin = (guild->InfoBit & GIF_AUTO_JOIN) != 0;
    joinCancelBtn->SetActive(isApplied);
    autojoinBtn->SetActive(!isApplied && isAutoJoin);
    joinBtn->SetActive(!isApplied && !isAutoJoin);
}

void UIGuildListItem::clickitem() {
    if (gData) Network_Send::instance->C2G_Guild_Request_Introduction(gData->GID);
}

void UIGuildListItem::clickguildjoin() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !gData || !UIGuildMain::instance) return;
    const Shared<GuildMember> own = GuildManager::instance->PlayerGuildMemberData;
    // A player whose guild id is set but who has no member record counts as waiting, just like one
    // with the join request rank.
    if (player->GID != 0 && (!own || own->Rank == GR_JOIN_REQUEST)) {
        return CommonUtil::OpenWarningMsg(kRequestPending);
    }
    // kPenaltyOrLevel serves two refusals: here it is given the end of the penalty, below the
    // level needed, such as Lv.20 for a limit of 20.
    const DateTime penaltyEnd = CommonUtil::convertServerLongTypeTime(player->GuildPenaltyTime);
    if (HalcyraManager::instance && HalcyraManager::instance->GetServerDateTime() < penaltyEnd) {
        return CommonUtil::OpenWarningMsg(kPenaltyOrLevel, penaltyEnd.ToString("yyyy/MM/dd H:mm:ss"), false);
    }
    const int limit = HalcyraManager::instance ? HalcyraManager::instance->gameData.guildJoinLimitLevel : 0;
    if (MyCharacter::Level() < limit) {
        return CommonUtil::OpenWarningMsg(kPenaltyOrLevel, "Lv." + std::to_string(limit), false);
    }
    UIGuildMain::instance->joinPage->OpenJoinPopup(gData);
}

void UIGuildListItem::clickCancelJoin() {
    UIMessageBox_TwoButton::Open("길드가입취소", "sendCancelJoin", &GetNode(),
                                 UIMessageBox_TwoButton::TwoButtonType::OK, "길드 가입 신청 취소");
}

void UIGuildListItem::sendCancelJoin() {
    const Shared<PlayerData> player = LocalPlayer();
    // Tested when the box is answered, because the request may have been settled while the
    // question stood open.
    if (player && gData && player->G_Rank == GR_JOIN_REQUEST) {
        Network_Send::instance->C2G_Guild_Join_Request_Cancel(gData->Name);
    }
}

void UIGuildJoinPage::Describe(Type<UIGuildJoinPage>& type) {
    type.Base<UIPopupBase>();
    type.Field("listGrid", &UIGuildJoinPage::listGrid);
    type.Field("inputBox", &UIGuildJoinPage::inputBox);
    type.Field("joinpopup", &UIGuildJoinPage::joinpopup);
    type.Field("emptyLabel", &UIGuildJoinPage::emptyLabel);
    type.Method("SearchingGuild", &UIGuildJoinPage::SearchingGuild);
    type.Method("clickRefresh", &UIGuildJoinPage::clickRefresh);
}

void UIGuildJoinPage::SetList(bool isSearching) {
    GuildRankingList = isSearching ? GuildManager::instance->GuildSearchingList.Values()
                                   : GuildManager::instance->GuildRankingSortList();
    // The guild that the player applied to is always there, to withdraw from.
    const Shared<PlayerData> player = LocalPlayer();
    // Put first, unless the list already holds it, so that it isn't listed twice. With ranked
    // guilds 7 and 9, an application to 4 gives 4, 7, 9, and an application to 9 leaves 7, 9.
    if (player && player->guildData && std::ranges::none_of(GuildRankingList, [&](const auto& guild) {
            return guild->GID == player->guildData->GID;
        })) {
        GuildRankingList.insert(GuildRankingList.begin(), player->guildData);
    }
    guildDataList.Show(GuildRankingList, &UIGuildListItem::SetData);
    listGrid->RepositionAndRewind();
    // Comes after the insertion, so the player's own application alone keeps the empty notice
    // away.
    emptyLabel->SetActive(GuildRankingList.empty());
}

void UIGuildJoinPage::SearchingGuild() {
    const std::string name = inputBox->Text();
    if (name.empty()) return;
    Network_Send::instance->C2G_Guild_Request_Search(name);
    inputBox->SetText("");
}

void UIGuildJoinPage::clickRefresh() {
    const float left = GuildManager::instance->rankCooltime;
    // The remaining time is cut to a whole number: 12.7 left shows 12.
    if (left > 0) return CommonUtil::OpenWarningMsg(kRankCooling, static_cast<int>(left), false);
    GuildManager::instance->SendRank();
}

void UIGuildJoinPage::OpenJoinPopup(const Shared<GuildData>& guild) {
    joinpopup->openPopup(guild);
}

// --- Hooks ---

void UIGuildJoinPage::OnShow() {
    UIPopupBase::OnShow();
    // A popup left open when the page was last hidden must not stand over the new list.
    joinpopup->SetActive(false);
    // The page opens on the ranking, even if it last showed search results.
    SetList(false);
}

void UIGuildJoinPage::OnHide() {
    UIPopupBase::OnHide();
    // Hiding along with the guild window leaves the page's own flag on, so only closing the page
    // itself returns to the start page.
    if (!ActiveSelf() && UIGuildMain::instance) UIGuildMain::instance->openbeginnigpage();
}

}  // namespace halcyra
