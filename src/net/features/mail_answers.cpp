// The mail answers: the mailbox of the local player, the attachments that the client takes by itself, and the
// items that a receive brought.
#include <vector>

#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "net/features/mail_announcements.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/social_protocols.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kBagFull = 5001;
constexpr std::string_view kMileage = "isc_mileage";

Shared<MailData> ReadMail(PacketReader& packet) {
    auto mail = MakeShared<MailData>();
    mail->MID = packet.ReadInt32();
    mail->Bit = packet.ReadByte();
    mail->SPID = packet.ReadInt32();
    mail->SName = packet.ReadString();
    mail->Msg = packet.ReadString();
    mail->ItemIndex = packet.ReadInt32();
    mail->ItemNum = packet.ReadInt32();
    mail->ItemEnchant = packet.ReadByte();
    mail->ItemLevel = packet.ReadByte();
    mail->ExpTime = packet.ReadLong();
    return mail;
}

// Mileage and the items that are opened on arrival are taken at once, and never listed.
bool IsTakenAtOnce(int itemIndex) {
    const auto table = GetTable<TXGameTable::XML_Item_Table>();
    const auto row = table ? table->Find(itemIndex) : nullptr;
    return (row && row->sub_type == kMileage) || IsUsedOnArrival(itemIndex);
}

void ListMail(PacketReader& packet, bool isNew) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const Shared<MailData> mail = ReadMail(packet);
    if (IsTakenAtOnce(mail->ItemIndex)) {
        Network_Send::instance->C2G_MAIL_Recv(mail->MID);
        return;
    }
    // A mail that is loaded or announced again takes the place of the one it repeats.
    ReplaceOrAppend(player->MailList, &MailData::MID, mail);
    MailAnnouncements::MailListed(mail->MID, mail->ItemIndex, isNew);
}

struct ReceivedEntry {
    int index = 0;
    int count = 0;
    int64_t itemUID = 0;
};

// Items of the bag's tabs with a unique id show as the bag holds them; the rest, and new ones, as they came.
Shared<ItemData> ShownItem(const PlayerData& player, const ReceivedEntry& entry) {
    auto item = MakeShared<ItemData>(entry.index);
    item->itemCount = entry.count;
    item->itemUID = entry.itemUID;
    const bool isStacked = item->maintype == INVEN_TAB_TYPE::GENERAL || item->maintype == INVEN_TAB_TYPE::COSTUME;
    if (item->maintype == INVEN_TAB_TYPE::MONEY || isStacked) return item;
    const Shared<ItemData>* owned = player.itemList.Find(entry.itemUID);
    return owned ? *owned : item;
}

void ReceiveResult(PacketReader& packet) {
    packet.ReadByte();
    const int count = packet.ReadShort();
    if (count == 0) return CommonUtil::OpenWarningMsg(kBagFull);
    std::vector<ReceivedEntry> entries(static_cast<size_t>(count));
    for (ReceivedEntry& entry : entries) {
        entry.index = packet.ReadInt32();
        entry.count = packet.ReadInt32();
        entry.itemUID = packet.ReadLong();
    }
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    std::vector<Shared<ItemData>> shown;
    for (const ReceivedEntry& entry : entries) {
        if (!IsTakenAtOnce(entry.index)) shown.push_back(ShownItem(*player, entry));
    }
    if (!shown.empty()) MailAnnouncements::AttachmentsReceived(shown);
}

}  // namespace

void Network_Recv::G2C_R_Mail_Packet(PacketReader& packet) {
    switch (packet.ReadCode<MAIL_PROTOCOL>()) {
        case MMP_LOAD: return ListMail(packet, false);
        case MMP_INSERT: return ListMail(packet, true);
        case MMP_DELETE: {
            const Shared<PlayerData> player = LocalPlayer();
            if (!player) return;
            const int mid = packet.ReadInt32();
            player->DeleteMailData(mid);
            return MailAnnouncements::MailDeleted(mid);
        }
        case MMP_RECV_RESULT: return ReceiveResult(packet);
        default: return;
    }
}

}  // namespace halcyra
