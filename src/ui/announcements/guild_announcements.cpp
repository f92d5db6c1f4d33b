// The screens that hear of the player's guild.
#include "net/features/guild_announcements.h"

#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_store.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::GuildAnnouncements {

void GuildInfoArrived() {
    if (!UIGuildMain::instance) return;
    UIGuildMain::instance->refreshGuildInfo();
    UIGuildMain::instance->refreshRankList();
}

void MembersChanged(int pid) {
    if (UIGuildMain::instance) UIGuildMain::instance->refreshMember(pid);
}

void MemberQuit(int pid) {
    if (UIGuildMain::instance) UIGuildMain::instance->RefreshQuitMember(pid);
}

void JoinRequestWithdrawn() {
    if (!UIGuildMain::instance) return;
    UIGuildMain::instance->refreshRankList();
    UIGuildMain::instance->refreshMember(0);
}

void GuildFounded() {
    if (UIGuildMain::instance) UIGuildMain::instance->openinfopage(true);
}

void GuildLost(bool wasExpelled) {
    if (UIGuildMain::instance) UIGuildMain::instance->openbeginnigpage();
    // Only an expelled member is put out of the store; a dismissed guild's store closes with the guild window.
    if (wasExpelled && UIGuildStore::instance && UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

void SettingsChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->setGuildInfo();
}

void RanksChanged() {
    if (!UIGuildMain::instance) return;
    UIGuildMain::instance->setGuildInfo();
    UIGuildMain::instance->refreshMember(0);
}

void MarkChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->RefreshMark();
}

void TextChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->RefreshText();
}

}  // namespace halcyra::GuildAnnouncements
