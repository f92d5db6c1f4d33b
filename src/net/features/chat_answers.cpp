// The answers that carry text for the player: chat lines, server events told by a system string, and notices.
#include <string>

#include "app/character_select/ui_char_select_scene.h"
#include "base/format.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/npc_table.h"
#include "data/tables/string_tables.h"
#include "data/util/display_names.h"
#include "data/util/item_rules.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "net/features/chat_announcements.h"
#include "net/features/workshop_announcements.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Item;
using TXGameTable::XML_Npc;
using TXGameTable::XML_SystemString;

// The values of a system string row's type, which choose the handler in
// G2C_R_SystemMessage_Packet. Rows of other types are handled there by index.
enum SystemStringKind : uint8_t { kChatLine = 1, kToast = 2, kNoticeLine = 3 };

// Literal tags looked for anywhere in a notice; they mean "urgent" and "temporary maintenance" and
// must match the server's text exactly.
constexpr std::string_view kEmergencyMarks[] = {"[긴급]", "[임시점검]"};
constexpr std::string_view kGuardianCard = "isc_guardian_card";
constexpr int kBossArrivedWithoutName = 30104;
// Of these, a text without a first name is the one three rows further on.
constexpr int kNamelessOffset = 3;

// The texts leave their particles open ("{0}을(를)"); the lines close them once the names are in.
void ChatLine(const std::string& text) {
    // System lines enter the chat manager under the fixed sender "System", with the last two flags
    // unlike those of a player's line in G2C_R_Chat_Packet.
    ChatManager::instance->RecvChat(CT_SYSTEM, "System", ResolveParticles(text), false, true);
}

void NoticeLine(const std::string& text, bool isSystem = false) {
    ChatAnnouncements::NoticeLine(ResolveParticles(text), isSystem);
}

// Null both when the table is not there and when it has no such row, so callers need a single
// test.
Row<XML_Item> FindItem(int index) {
    const auto table = GetTable<TXGameTable::XML_Item_Table>();
    return table ? table->Find(index) : nullptr;
}

Row<XML_Npc> FindNpc(int index) {
    const auto table = GetTable<TXGameTable::XML_Npc_Table>();
    return table ? table->Find(index) : nullptr;
}

// Makes a clickable name in the colour of the item's grade. Index 501 named Sword gives
// [url=itemIndex:501][Sword][/url] inside the colour; the inner brackets are part of the visible
// text.
std::string ItemLink(const XML_Item& item) {
    return CommonUtil::GetGradeNameColor(Format("[url=itemIndex:{0}][{1}][/url]", item.index, item.name), item.grade);
}

// The row's index decides what follows in the packet, so each case must read exactly the fields
// its text needs. The text itself is in the row's `path`.
void ShowChatLine(const XML_SystemString& row, PacketReader& packet) {
    switch (row.index) {
        case 12005: return ChatLine(row.path);
        case 12006:
            ChatLine(row.path);
            ChatAnnouncements::RevengeReported(row.index);
            return;
        case 30002:
        case 30003: {
            const std::string name = packet.ReadString();
            const int number = packet.ReadInt32();
            return ChatLine(Format(row.path, name, number));
        }
        case 30101:
        case 30102: {
            // Read into locals first because C++ does not fix the order in which function
            // arguments are evaluated; reads placed inside the Format call could swap the values.
            const int a = packet.ReadInt32();
            const int b = packet.ReadInt32();
            const int c = packet.ReadInt32();
            return ChatLine(Format(row.path, a, b, c));
        }
        default: return;
    }
}

// The listed rows carry one string to fill in; the rest are shown from their index alone, and
// nothing more is read.
void ShowToast(const XML_SystemString& row, PacketReader& packet) {
    switch (row.index) {
        case 2:
        case 3:
        case 20024:
        case 20029:
        case 30005: return CommonUtil::OpenWarningMsg(row.index, packet.ReadString(), false);
        default: return CommonUtil::OpenWarningMsg(row.index);
    }
}

void ShowBossNotice(PacketReader& packet) {
    const Row<XML_Npc> npc = FindNpc(packet.ReadInt32());
    if (!npc) return;
    // A boss without a raid text is announced to everyone by its row. One that has a raid text
    // speaks only to players who are in a guild raid; for others the notice is dropped.
    if (npc->guildraid_msg.empty()) return ChatAnnouncements::BossArrived(npc->index);
    const Shared<PlayerData> player = LocalPlayer();
    if (player && player->isGuildRaid) ChatAnnouncements::GuildRaidBossLine(npc->guildraid_msg);
}

// The body is a name and an item index, followed by one byte for the rows other than 12002. An
// unknown item drops the notice, since there would be nothing to link to.
void ShowItemNotice(const XML_SystemString& row, PacketReader& packet) {
    const std::string name = packet.ReadString();
    const Row<XML_Item> item = FindItem(packet.ReadInt32());
    if (row.index == 12002) {
        if (!item) return;
        // The particles are closed here rather than left to NoticeLine because the same text also
        // goes to the chat manager for guardian cards.
        const std::string text = ResolveParticles(Format(row.path, name, ItemLink(*item)));
        NoticeLine(text);
        if (item->sub_type == kGuardianCard) ChatManager::instance->AddGuardianStoreMsg(text);
        return;
    }
    const int value = packet.ReadByte();
    if (!item) return;
    // The byte means different things by row. For 12003 it is shown as it is, so 7 gives +7; for
    // 20140 it is first turned into a maximum level by GetItemMaxLevel.
    const std::string extra = row.index == 12003
                                  ? "[FFFF48]+" + std::to_string(value) + "[-]"
                                  : "[FFFF48]" + std::to_string(CommonUtil::GetItemMaxLevel(value)) + "[-]";
    NoticeLine(Format(row.path, name, ItemLink(*item), extra));
}

// Both strings and the NPC index are read before anything is decided, because these rows share one
// layout.
void ShowNpcNotice(const XML_SystemString& row, PacketReader& packet) {
    const std::string s1 = packet.ReadString();
    const std::string s2 = packet.ReadString();
    const Row<XML_Npc> npc = FindNpc(packet.ReadInt32());
    if (!npc) return;
    if (row.index == 30103) {
        // For 30103 the second string is itself the text to format, with its placeholders, and
        // replaces the row's own. When it is empty, the stored text 30104 is filled with the same
        // two values.
        if (s2.empty())
            return NoticeLine(Format(CommonUtil::GetSystemStr(kBossArrivedWithoutName), s1, npc->name_index));
        return NoticeLine(Format("[1DDB16]" + s2 + "[-]", s1, npc->name_index));
    }
    // Without a first name the text comes from three rows further on, so 20222 uses 20225. That
    // text has one placeholder fewer, which is why s2 moves up to {0}.
    if (!s1.empty()) return NoticeLine(Format(row.path, s1, s2, npc->name_index), true);
    const auto table = GetTable<TXGameTable::XML_SystemString_Table>();
    const Row<XML_SystemString> nameless = table->Find(row.index + kNamelessOffset);
    NoticeLine(Format(nameless ? nameless->path : std::string(), s2, npc->name_index), true);
}

void ShowNoticeLine(const XML_SystemString& row, PacketReader& packet) {
    switch (row.index) {
        case 30109:
        case 30114: {
            const std::string s1 = packet.ReadString();
            const std::string s2 = packet.ReadString();
            return NoticeLine(Format(row.path, s1, s2));
        }
        case 30110: {
            const std::string name = packet.ReadString();
            const int difficulty = packet.ReadInt32();
            return NoticeLine(Format(row.path, name, CommonUtil::GetDifficultyText(difficulty)));
        }
        case 30111: {
            const std::string name = packet.ReadString();
            const int difficulty = packet.ReadInt32();
            const int seconds = packet.ReadInt32();
            // Splits the seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5.
            return NoticeLine(Format(row.path, name, CommonUtil::GetDifficultyText(difficulty), seconds / 3600,
                                     (seconds % 3600) / 60, seconds % 60));
        }
        case 30112: {
            const std::string name = packet.ReadString();
            const int difficulty = packet.ReadInt32();
            const int number = packet.ReadInt32();
            return NoticeLine(
                Format(row.path, "[1DDB16]" + name + "[-]", CommonUtil::GetDifficultyColorText(difficulty), number));
        }
        // Shown as a warning although its row is of the notice kind; it has no fields to read.
        case 30115: return CommonUtil::OpenWarningMsg(row.index);
        case 12001: return ShowBossNotice(packet);
        case 12002:
        case 12003:
        case 20140: return ShowItemNotice(row, packet);
        case 12004: {
            const std::string s1 = packet.ReadString();
            const std::string s2 = packet.ReadString();
            // The strings are used in the reverse of their wire order: the second fills {0} and
            // the first {1}.
            return NoticeLine(Format(row.path, s2, s1));
        }
        case 20222:
        case 20223:
        case 20224:
        case 30103: return ShowNpcNotice(row, packet);
        default: return;
    }
}

}  // namespace

void Network_Recv::G2C_R_Chat_Packet(PacketReader& packet) {
    const int type = packet.ReadByte();
    const std::string name = packet.ReadString();
    const std::string text = packet.ReadString();
    ChatManager::instance->RecvChat(type, name, text, false, false);
}

// Looks the row up by the index on the wire and lets its type choose where the text appears. The
// handlers go on reading the same packet from just behind the index. An index without a row is
// ignored.
void Network_Recv::G2C_R_SystemMessage_Packet(PacketReader& packet) {
    const int index = packet.ReadInt32();
    const auto table = GetTable<TXGameTable::XML_SystemString_Table>();
    const Row<XML_SystemString> row = table ? table->Find(index) : nullptr;
    if (!row) return;
    switch (row->type) {
        case kChatLine: return ShowChatLine(*row, packet);
        // The workshop hears of every toast by its index, after the toast itself has been opened.
        case kToast: ShowToast(*row, packet); return WorkshopAnnouncements::Refused(row->index);
        case kNoticeLine: return ShowNoticeLine(*row, packet);
        default: break;
    }
    if (row->index == 1) return CommonUtil::SendMSG(Messages::OnRecvCreateFail, row->path);
    // The box is hung under the parent of the character select scene's node, so it is opened only
    // while that scene exists.
    if (row->index == 30105 && UI_CharSelectScene::instance) {
        UIMessageBox::Open(row->path, UI_CharSelectScene::instance->GetNode().Parent());
    }
}

void Network_Recv::G2C_Notice(PacketReader& packet) {
    const std::string text = packet.ReadString();
    // One of the marks anywhere in the text is enough. Such a notice belongs to the menu's
    // emergency window and never goes to the strip as well.
    const bool isEmergency = std::ranges::any_of(
        kEmergencyMarks, [&](std::string_view mark) { return text.find(mark) != std::string::npos; });
    if (isEmergency) {
        if (UIGameMenu::instance) UIGameMenu::instance->OpenEmergencyMsg(text);
        return;
    }
    NoticeLine(text, true);
}

}  // namespace halcyra
