#include "sandbox/features/castles.h"

#include <algorithm>

#include "data/tables/game_data_table.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/guild_protocols.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/trade.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_castle_info;
using TXGameTable::XML_GameData_Table;

const Registration<Castles> kCastles;

constexpr int kMinutesPerDay = 24 * 60;

// Minutes since the start of the week, Sunday 00:00.
int WeekPosition(int weekday, int hour, int minute) {
    return weekday * kMinutesPerDay + hour * 60 + minute;
}

// A window runs from its start, included, to its end, left out; one that would run over the end of the week never
// opens, as clients count it.
bool IsWithin(int now, int from, int to) {
    return now >= from && now < to;
}

}  // namespace

void CastleBid::Describe(Type<CastleBid>& type) {
    type.Field("gid", &CastleBid::gid);
    type.Field("gold", &CastleBid::gold);
    type.Field("registerTime", &CastleBid::registerTime);
}

void CastleBook::Describe(Type<CastleBook>& type) {
    type.Field("ownerGid", &CastleBook::ownerGid);
    type.Field("defenceGid", &CastleBook::defenceGid);
    type.Field("taxRate", &CastleBook::taxRate);
    type.Field("taxPenaltyTime", &CastleBook::taxPenaltyTime);
    type.Field("bids", &CastleBook::bids);
}

Castles::Castles(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_CASTLE, CASTLEP_INFO_ALL, &Castles::Info);
    On(C2G_CASTLE, CASTLEP_REGISTER_BID, &Castles::Bid);
    On(C2G_CASTLE, CASTLEP_REQUEST_CASTLE_TAX_RATE, &Castles::TaxRate);
    On(C2G_CASTLE, CASTLEP_UPDATE_CASTLE_TAX_RATE, &Castles::UpdateTax);
}

void Castles::Connect() {
    Get<Trade>().castleTax = Book().taxRate;
    lastState_ = State();
}

void Castles::OnStart(Player& player) {
    SendInfo(player);
}

void Castles::OnTick() {
    const int state = State();
    if (state == lastState_) return;
    lastState_ = state;
    // A new week's bidding starts from nothing.
    if (state == CASTLE_STATE_BID) Book().bids.clear();
    TellEveryone(Packet(G2C_CASTLE).Byte(CASTLEP_CASTLE_STATE).Int32(kCastleID).Int32(state).Long(server.WireNow()));
}

CastleBook& Castles::Book() {
    return server.roster.records.Get<CastleBook>();
}

int Castles::State() const {
    const auto& castles = Table<XML_GameData_Table>().Castles();
    const auto castle = std::ranges::find(castles, kCastleID, &XML_GameData_castle_info::castle_id);
    if (castle == castles.end()) return CASTLE_STATE_PEACE;
    const DateTime now = server.Now();
    const int position = WeekPosition(static_cast<int>(now.DayOfWeek()), now.Hour(), now.Minute());
    const auto within = [&](int fromDay, int fromHour, int fromMinute, int toDay, int toHour, int toMinute) {
        return IsWithin(position, WeekPosition(fromDay, fromHour, fromMinute), WeekPosition(toDay, toHour, toMinute));
    };
    if (within(castle->bid_from_wday, castle->bid_from_hour, castle->bid_from_min, castle->bid_to_wday,
               castle->bid_to_hour, castle->bid_to_min)) {
        return CASTLE_STATE_BID;
    }
    if (within(castle->war_ready_from_wday, castle->war_ready_from_hour, castle->war_ready_from_min,
               castle->war_ready_to_wday, castle->war_ready_to_hour, castle->war_ready_to_min)) {
        return CASTLE_STATE_WAR_READY;
    }
    if (within(castle->war_from_wday, castle->war_from_hour, castle->war_from_min, castle->war_to_wday,
               castle->war_to_hour, castle->war_to_min)) {
        return CASTLE_STATE_WAR;
    }
    return CASTLE_STATE_PEACE;
}

void Castles::GiveTo(int gid) {
    Book().ownerGid = gid;
    Book().defenceGid = gid;
    for (Player* player : world.Players()) SendInfo(*player);
}

// --- Requests ---

// Whatever castle is asked for, castle 1 answers.
void Castles::Info(Player& player, PacketReader&) {
    SendInfo(player);
}

void Castles::Bid(Player& player, PacketReader& request) {
    request.ReadInt32();
    const int gold = request.ReadInt32();
    GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    if (!guild || guild->masterPid != player.character.pid || State() != CASTLE_STATE_BID) return;
    auto& bids = Book().bids;
    const auto held = std::ranges::find(bids, guild->gid, &CastleBid::gid);
    const int raise = gold - (held == bids.end() ? 0 : held->gold);
    if (gold <= 0 || raise <= 0 || raise > guild->gold) return;
    guild->gold -= raise;
    if (held == bids.end()) {
        bids.push_back({.gid = guild->gid, .gold = gold, .registerTime = server.WireNow()});
    } else {
        held->gold = gold;
    }
    const Packet funds = Packet(G2C_GUILD).Byte(GP_GOLD).Int32(guild->gold);
    for (const GuildMemberEntry& member : guild->members) {
        if (Player* other = world.FindPlayer(member.pid)) other->Send(funds);
    }
    player.Send(Packet(G2C_CASTLE).Byte(CASTLEP_REGISTER_BID).Int32(kCastleID).Int32(gold));
    SendInfo(player);
}

void Castles::TaxRate(Player& player, PacketReader&) {
    player.Send(Packet(G2C_CASTLE)
                    .Byte(CASTLEP_REQUEST_CASTLE_TAX_RATE)
                    .Int32(kCastleID)
                    .Int32(Book().taxRate)
                    .Long(Book().taxPenaltyTime));
}

void Castles::UpdateTax(Player& player, PacketReader& request) {
    request.ReadInt32();
    const int rate = request.ReadInt32();
    CastleBook& book = Book();
    const GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    if (!guild || guild->gid != book.ownerGid || guild->masterPid != player.character.pid) return;
    if (rate < 0 || rate > kMostTax || book.taxPenaltyTime > server.WireNow()) return;
    book.taxRate = rate;
    book.taxPenaltyTime = server.WireNow() + kTaxPenaltySeconds;
    Get<Trade>().castleTax = rate;
    TellEveryone(
        Packet(G2C_CASTLE).Byte(CASTLEP_UPDATE_CASTLE_TAX_RATE).Int32(kCastleID).Int32(rate).Long(book.taxPenaltyTime));
}

// --- Steps ---

void Castles::SendInfo(Player& player) {
    CastleBook& book = Book();
    Guilds& guilds = Get<Guilds>();
    const GuildEntry* owner = guilds.Find(book.ownerGid);
    const Character* master = owner ? server.roster.Find(owner->masterPid) : nullptr;
    Packet packet(G2C_CASTLE);
    packet.Byte(CASTLEP_INFO_ALL).Int32(kCastleID).Int32(State()).Long(server.WireNow());
    packet.Int32(owner ? owner->gid : 0).String(owner ? owner->name : "").String(master ? master->name : "");
    packet.Int32(owner ? owner->mark : 0).Int32(book.defenceGid).Int32(book.taxRate);
    packet.Int32(0).Int32(0).Long(book.taxPenaltyTime);
    packet.Int32(static_cast<int>(book.bids.size()));
    for (const CastleBid& bid : book.bids) {
        const GuildEntry* bidder = guilds.Find(bid.gid);
        const Character* bidderMaster = bidder ? server.roster.Find(bidder->masterPid) : nullptr;
        packet.Int32(bid.gid).String(bidder ? bidder->name : "").String(bidderMaster ? bidderMaster->name : "");
        packet.Int32(bidder ? bidder->mark : 0).Int32(bid.gold).Int32(0);
        packet.Int32(bidder ? static_cast<int>(bidder->members.size()) : 0).Long(bid.registerTime);
    }
    packet.Int32(0);
    player.Send(packet);
}

void Castles::TellEveryone(const Packet& packet) const {
    for (Player* player : world.Players()) player->Send(packet);
}

}  // namespace halcyra::sandbox
