// The HUD's and the screens' side of the player-killing and revenge answers.
#include "net/features/pk_announcements.h"

#include "ui/screens/dungeons/ui_pvp.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_revenge_list.h"
#include "ui/screens/social/ui_pk_warning.h"
#include "world/guild/guild_manager.h"

namespace halcyra::PkAnnouncements {

void BlackListMemberAdded(int kind, int pid) {
    // An entry reaches the list only while the screen exists; nothing is stored here for a screen
    // opened later.
    if (UIPvp::instance) UIPvp::instance->AddBlackListMember(kind, pid, true);
}

void BlackListMemberChanged(int kind, int pid) {
    if (UIPvp::instance) UIPvp::instance->RefreshBlackListMember(kind, pid);
}

void BlackListMemberDeleted(int kind, int pid) {
    if (UIPvp::instance) UIPvp::instance->DeleteBlackListMember(kind, pid);
}

void KilledBy(int killerOid) {
    if (UIPkWarning::instance) UIPkWarning::instance->AddEnemyPlayer(killerOid, true);
}

void RevengeListLoaded() {
    if (UIGuildRevengeList::instance) UIGuildRevengeList::instance->SetList();
}

void RevengeEntryChanged(const Shared<GuildRevengeMember>& entry) {
    // This answer goes to the guild manager rather than to a screen, and relies on the manager's
    // instance being there.
    GuildManager::instance->RefreshGuildRevengeMember(entry);
}

void RevengeAcceptCountChanged() {
    // The label is redrawn only while the list's node is active. RevengeListLoaded asks for less:
    // there the list's instance is enough, hidden or not.
    if (UIGuildRevengeList::instance && UIGuildRevengeList::instance->GetNode().Active()) {
        UIGuildRevengeList::instance->RefreshCountLabel();
    }
}

void MemberRevengeCountChanged(int pid) {
    // Only the one member's row is asked to refresh, not the whole guild screen.
    if (UIGuildMain::instance) UIGuildMain::instance->refreshMember(pid);
}

}  // namespace halcyra::PkAnnouncements
