// The trade answers: the ask and the opening go to the trade manager, the offers, locks and confirmations to the open
// window, and the end of a trade closes it.
#include "data/records/item_data.h"
#include "data/util/system_text.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/item_answers.h"
#include "net/features/item_record.h"
#include "net/features/request_fields.h"
#include "net/features/trade_announcements.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "world/social/trade_manager.h"

namespace halcyra::ItemAnswers {
namespace {

constexpr int kCompleteText = 20022;
constexpr int kCancelledText = 20023;

void Asked(PacketReader& packet) {
    const int key = packet.ReadInt32();
    const int oid = packet.ReadInt32();
    const int pid = packet.ReadInt32();
    const std::string name = packet.ReadString();
    TradeManager::instance->RecvTradeAsk(key, oid, pid, name);
    // The castle owner's share of the fee is asked for before the window needs it.
    RequestTradeTax();
}

// The offered item stands in no list; the registered count takes the place of the record's.
void ItemOffered(PacketReader& packet) {
    const int ownerOid = packet.ReadInt32();
    const int count = packet.ReadInt32();
    ItemRecord record = ItemRecord::Read(packet, ItemRecord::Sockets::Present);
    record.itemCount = count;
    record.itemData = 0;
    record.itemGrade = 0;
    auto item = MakeShared<ItemData>(record.index);
    record.ApplyTo(*item);
    TradeAnnouncements::ItemOffered(item, ownerOid);
}

void GoldOffered(PacketReader& packet) {
    const int ownerOid = packet.ReadInt32();
    const int amount = packet.ReadInt32();
    TradeAnnouncements::GoldOffered(amount, ownerOid);
}

void Completed() {
    TradeAnnouncements::Ended();
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::TRADE_TAX_SALE, 0, 1);
    CommonUtil::OpenWarningMsg(kCompleteText);
}

void Cancelled(PacketReader& packet) {
    packet.Skip(4);
    const auto& partner = TradeManager::instance->tradeTarget;
    CommonUtil::OpenWarningMsg(kCancelledText, partner ? partner->Name : std::string(), false);
    TradeAnnouncements::Ended();
    TradeManager::instance->ForgetPartner();
}

}  // namespace

void Trade(PacketReader& packet, ITEM_PROTOCOL code) {
    switch (code) {
        case IP_TRADE_ASK: return Asked(packet);
        case IP_TRADE_OPEN: return TradeManager::instance->RecvOpenTrade(packet.ReadInt32());
        case IP_TRADE_REGISTER_ITEM: return ItemOffered(packet);
        case IP_TRADE_REGISTER_DIAMOND: return GoldOffered(packet);
        case IP_TRADE_LOCK_ITEM:
        case IP_TRADE_LOCK_DIAMOND:
            return TradeAnnouncements::Locked(packet.ReadInt32(), code == IP_TRADE_LOCK_DIAMOND);
        case IP_TRADE_CONFIRM_ITEM:
        case IP_TRADE_CONFIRM_DIAMOND:
            return TradeAnnouncements::Confirmed(packet.ReadInt32(), code == IP_TRADE_CONFIRM_DIAMOND);
        case IP_TRADE_COMPLETE: return Completed();
        case IP_TRADE_CANCEL: return Cancelled(packet);
        default: return;
    }
}

}  // namespace halcyra::ItemAnswers
