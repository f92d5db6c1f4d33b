// What the answers that carry text for the player tell the HUD once they have read it.
//
// Bodies: ui/announcements/chat_announcements.cpp. Chat lines themselves go to the chat manager, which keeps them.
#pragma once

#include <string>

namespace halcyra::ChatAnnouncements {

// A line in the HUD's notice strip; `isSystem` gives it the system colour.
void NoticeLine(const std::string& text, bool isSystem = false);
// A boss arrived; the strip names it from its NPC row.
void BossArrived(int npcIndex);
// The guild raid's boss speaks, in the raid's message box.
void GuildRaidBossLine(const std::string& text);
// The server reported on a revenge; the revenge list, while it is open, also shows it as a warning.
void RevengeReported(int textIndex);

}  // namespace halcyra::ChatAnnouncements
