// The HUD's side of the answers that carry text.
#include "net/features/chat_announcements.h"

#include "data/util/system_text.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guild/ui_guild_revenge_list.h"
#include "ui/shell/ui_message_box_ingame.h"

namespace halcyra::ChatAnnouncements {

void NoticeLine(const std::string& text, bool isSystem) {
    if (UIIngameMsg::instance) UIIngameMsg::instance->AddSystemMsg(text, isSystem);
}

// The number selects another overload of AddSystemMsg than the text in NoticeLine does.
void BossArrived(int npcIndex) {
    if (UIIngameMsg::instance) UIIngameMsg::instance->AddSystemMsg(npcIndex);
}

// The box is given the HUD's raidMsgRoot, so without a HUD the line is dropped.
void GuildRaidBossLine(const std::string& text) {
    if (UIGame::instance) UIMessageBox_ingame::Open(text, UIGame::instance->raidMsgRoot);
}

// The revenge list is only a condition here: the warning opens while it exists, and the list
// itself is not changed.
void RevengeReported(int textIndex) {
    if (UIGuildRevengeList::instance) CommonUtil::OpenWarningMsg(textIndex);
}

}  // namespace halcyra::ChatAnnouncements
