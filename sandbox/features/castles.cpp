/*
 * Runs the weekly siege of one castle, from the guilds' bids through the war to its new owner. The
 * phase is not stored: State works it out from the clock and the castle's table row, and OnTick
 * acts when it differs from lastState_. Owner, defender, tax and bids live in the CastleBook among
 * the roster's records, while objects_, scores_ and lastRanking_ are held by the feature itself.
 * The best bidders and the owner come in through Enter, OnDeath turns each felled object into
 * score, and EndWar hands the castle to the guild that scored most. SetUpSiege has to fill
 * objects_ before strikes, deaths or the tower's health mean anything.
 */
#include "sandbox/features/castles.h"

#include <algorithm>
#include <cmath>

#include "data/tables/game_data_table.h"
#include "data/tables/npc_table.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/guild_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/teleports.h"
#include "sandbox/features/trade.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_castle_info;
using TXGameTable::XML_GameData_castle_object_info;
using TXGameTable::XML_GameData_Table;

const Registration<Castles> kCastles;

constexpr int kMinutesPerDay = 24 * 60;
// The guilds that may besiege the castle besides its owner.
constexpr int kBesiegers = 3;
constexpr int kMainTower = 1;
// Where each side enters the siege map: the attackers in the ready zone, the defenders inside the wall.
constexpr Vec3 kAttackersEntry{50, 0, 14};
constexpr Vec3 kDefendersEntry{50, 0, 78};
// Those who come in stand apart on a widening spiral about their side's entry, as many as its ready zone holds before
// the spiral starts again at the middle.
constexpr float kEntrantSpacing = 1.6f;
// The golden angle in radians, about 137.5 degrees: each turn by it falls between earlier places,
// so that neighbours on the spiral do not line up.
constexpr float kGoldenAngle = 2.39996f;
// Places run from 0 to 13, so the outermost entrant stands 1.6 * sqrt(13), about 5.8, from the
// middle of the entry.
constexpr int kEntrantsPerZone = 14;

// Minutes since the start of the week, Sunday 00:00.
int WeekPosition(int weekday, int hour, int minute) {
    // Wednesday 20:30 gives 3 * 1440 + 20 * 60 + 30 = 5550.
    return weekday * kMinutesPerDay + hour * 60 + minute;
}

// A window runs from its start, included, to its end, left out; one that would run over the end of the week never
// opens, as clients count it.
bool IsWithin(int now, int from, int to) {
    // From Saturday 23:00 (10020) to Sunday 01:00 (60) no minute is both at least 10020 and below
    // 60.
    return now >= from && now < to;
}

}  // namespace

void CastleBid::Describe(Type<CastleBid>& type) {
    type.Field("gid", &CastleBid::gid);
    // The guild's whole bid, which has already left its funds, not the latest raise.
    type.Field("gold", &CastleBid::gold);
    type.Field("registerTime", &CastleBid::registerTime);
}

// What is named here is what the record holds. The standing objects, the scores and the last
// ranking are not part of it, so they start empty with each launch.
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
    On(C2G_CASTLE, CASTLEP_ENTER_CASTLE, &Castles::Enter);
}

void Castles::Connect() {
    Get<Trade>().castleTax = Book().taxRate;
    // Takes the running phase as already known. Otherwise a launch in the middle of the bidding
    // would look to OnTick like a new week and clear the bids in the book.
    lastState_ = State();
    for (const XML_GameData_castle_object_info& row : Table<XML_GameData_Table>().CastleObjects()) {
        if (row.castle_id == kCastleID) siegeMap_ = row.map_index;
    }
}

void Castles::OnStart(Player& player) {
    SendInfo(player);
}

// Someone who comes into the siege map is sent the state of each object and score, since the
// updates before went only to those who were there.
void Castles::OnArrive(Player& player) {
    if (!IsSiegeMap(player.zone.map)) return;
    for (const SiegeObject& object : objects_) player.Send(ObjectInfo(object));
    for (const auto& [gid, score] : scores_) player.Send(ScoreInfo(gid));
    // No tower has -1 health, so the next tick of the war sends its health again and the newcomer
    // learns it too.
    lastTowerHp_ = -1;
}

void Castles::OnDeath(Actor& victim, Actor* killer) {
    const auto object = std::ranges::find(objects_, victim.oid, &SiegeObject::oid);
    // Deaths of anything but a siege object end here, and so does a second report for one that has
    // already fallen.
    if (object == objects_.end() || object->isDestroyed) return;
    Player* player = killer ? killer->AsPlayer() : nullptr;
    const GuildEntry* guild = player ? Get<Guilds>().GuildOf(player->character) : nullptr;
    object->isDestroyed = true;
    // An object felled by no player, or by a player without a guild, belongs to nobody (gid 0) and
    // scores for nobody.
    object->gid = guild ? guild->gid : 0;
    TellSiege(ObjectInfo(*object));
    if (!guild || State() != CASTLE_STATE_WAR) return;
    // The guild that fells the main tower defends the castle from then on, at a new tower; its score follows.
    if (object->index == kMainTower && guild->gid != Book().defenceGid) ChangeDefence(*guild);
    // The object's type picks its worth. The clamp keeps a type outside the table of scores at its
    // first or last entry instead of reading beyond it.
    scores_[guild->gid] += kScores[std::clamp(object->type, 0, static_cast<int>(std::size(kScores)) - 1)];
    TellSiege(ScoreInfo(guild->gid));
}

void Castles::OnTick() {
    const int state = State();
    // Comes before the phase is looked at: when the war ends on this very tick, the new tower is
    // already in objects_ and EndWar removes it with the rest.
    if (isTowerDue_) RaiseTower();
    if (state == CASTLE_STATE_WAR) {
        const auto tower = std::ranges::find(objects_, kMainTower, &SiegeObject::index);
        const Npc* npc = tower != objects_.end() ? NpcOf(*tower) : nullptr;
        // A tower that is gone from the world counts as 0 health. The value is sent when it
        // changes, not on each tick.
        const int hp = npc ? npc->hp : 0;
        if (hp != lastTowerHp_) {
            lastTowerHp_ = hp;
            TellSiege(Packet(G2C_CASTLE)
                          .Byte(CASTLEP_UPDATE_CASTLE_OBJECT_CURHP_BY_CYCLE)
                          .Int32(kCastleID)
                          .Int32(0)
                          .Int32(hp));
        }
    }
    if (state == lastState_) return;
    const int before = lastState_;
    lastState_ = state;
    // A new week's bidding starts from nothing.
    if (state == CASTLE_STATE_BID) Book().bids.clear();
    // Going from preparation to war finds the objects standing, and SetUpSiege then leaves them
    // and the scores alone.
    if (state == CASTLE_STATE_WAR_READY || state == CASTLE_STATE_WAR) SetUpSiege();
    TellEveryone(Packet(G2C_CASTLE).Byte(CASTLEP_CASTLE_STATE).Int32(kCastleID).Int32(state).Long(server.WireNow()));
    // EndWar sends the whole record to everyone itself, after the owner has changed, so the loop
    // below is not needed.
    if (before == CASTLE_STATE_WAR) return EndWar();
    // The whole record follows, so that the siege's clocks start on the new phase.
    for (Player* player : world.Players()) SendInfo(*player);
}

CastleBook& Castles::Book() {
    return server.roster.records.Get<CastleBook>();
}

// The windows are tried in the order bidding, preparation, war, and the first that holds the
// present minute wins if they overlap. Without a row for the castle there is peace all week.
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

// Makes a guild both owner and defender at once, outside the course of a war. The former defender
// is read first, because it decides which standing objects change hands: with defender 5 and new
// guild 9, objects of 5 go to 9, and fallen ones keep their gid.
void Castles::GiveTo(int gid) {
    const int formerDefender = Book().defenceGid;
    Book().ownerGid = gid;
    Book().defenceGid = gid;
    // A siege that stands already goes on with the castle's new defender holding what the former one held.
    for (SiegeObject& object : objects_) {
        if (object.isDestroyed || object.gid != formerDefender || object.gid == gid) continue;
        object.gid = gid;
        TellSiege(ObjectInfo(object));
    }
    for (Player* player : world.Players()) SendInfo(*player);
}

// Damage to an object by its index in the siege. A hit of 80 on 50 health is cut to 0 and goes
// through Combat's Kill, which is given the player as the killer, rather than merely setting the
// health to 0.
void Castles::Strike(Player& player, int objectIndex, int damage) {
    const auto object = std::ranges::find(objects_, objectIndex, &SiegeObject::index);
    Npc* npc = object != objects_.end() ? NpcOf(*object) : nullptr;
    if (!npc || npc->IsDead()) return;
    const int hp = std::max(0, npc->hp - damage);
    if (hp > 0) return Get<Attributes>().SetHp(*npc, hp);
    Get<Combat>().Kill(*npc, &player);
}

// --- Requests ---

// Whatever castle is asked for, castle 1 answers.
void Castles::Info(Player& player, PacketReader&) {
    SendInfo(player);
}

// The request names the guild's new total, not the amount to add. Only the guild's master may bid,
// and a refused bid gets no answer.
void Castles::Bid(Player& player, PacketReader& request) {
    // Skips the first number of the request, so that the next read yields the gold.
    request.ReadInt32();
    const int gold = request.ReadInt32();
    GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    if (!guild || guild->masterPid != player.character.pid || State() != CASTLE_STATE_BID) return;
    auto& bids = Book().bids;
    const auto held = std::ranges::find(bids, guild->gid, &CastleBid::gid);
    // Only the difference is paid: a guild that holds 1000 and bids 1500 pays 500 more. A bid that
    // is equal or lower gives a raise of 0 or less and is refused.
    const int raise = gold - (held == bids.end() ? 0 : held->gold);
    if (gold <= 0 || raise <= 0 || raise > guild->gold) return;
    guild->gold -= raise;
    if (held == bids.end()) {
        bids.push_back({.gid = guild->gid, .gold = gold, .registerTime = server.WireNow()});
    } else {
        // The time of the first bid stays, so a guild that raises keeps its precedence over later
        // bidders with the same gold.
        held->gold = gold;
    }
    // The funds belong to the whole guild, so all its members in the world are told the new sum,
    // not just the bidder.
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

// Only the master of the owning guild sets the tax, from 0 to kMostTax inclusive. Each change
// starts a wait of kTaxPenaltySeconds, and until it has run out further changes are ignored.
void Castles::UpdateTax(Player& player, PacketReader& request) {
    request.ReadInt32();
    const int rate = request.ReadInt32();
    CastleBook& book = Book();
    const GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    if (!guild || guild->gid != book.ownerGid || guild->masterPid != player.character.pid) return;
    if (rate < 0 || rate > kMostTax || book.taxPenaltyTime > server.WireNow()) return;
    book.taxRate = rate;
    book.taxPenaltyTime = server.WireNow() + kTaxPenaltySeconds;
    // Trade has its own value for the tax, which Connect fills at the start. Without this line it
    // would stay at the old rate while the book and the clients show the new one.
    Get<Trade>().castleTax = rate;
    TellEveryone(
        Packet(G2C_CASTLE).Byte(CASTLEP_UPDATE_CASTLE_TAX_RATE).Int32(kCastleID).Int32(rate).Long(book.taxPenaltyTime));
}

// Only the owner and the best bidders enter, and only while the war gets ready or runs.
void Castles::Enter(Player& player, PacketReader&) {
    const int state = State();
    const GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    if (!guild || (state != CASTLE_STATE_WAR_READY && state != CASTLE_STATE_WAR) || !MayEnter(guild->gid)) return;
    // After a launch in the middle of a siege OnTick sees no change of phase, so the first entrant
    // is what sets up the objects. On later entries this does nothing.
    SetUpSiege();
    // The side follows the present defender, which may change during the war, and not the owner.
    const bool isDefender = guild->gid == Book().defenceGid;
    Get<Teleports>().Send(player, Zone{siegeMap_, 0}, PlaceOfEntrant(player, isDefender));
}

// --- Steps ---

bool Castles::MayEnter(int gid) {
    CastleBook& book = Book();
    if (gid == book.ownerGid) return true;
    // Sorts a copy, so that the book keeps the bids in the order they came in.
    std::vector<CastleBid> bids = book.bids;
    std::ranges::stable_sort(bids, [](const CastleBid& a, const CastleBid& b) {
        // More gold comes first, and the earlier bid wins a tie: of 500, 400, 300 and 300, the
        // older 300 takes the third place and the other stays out.
        return a.gold != b.gold ? a.gold > b.gold : a.registerTime < b.registerTime;
    });
    const auto best = bids.begin() + std::min<ptrdiff_t>(kBesiegers, std::ssize(bids));
    // The search stops at best, so getting best back means that the guild is not among the leading
    // bids. With fewer than three bids, all of them are searched.
    return std::ranges::find(bids.begin(), best, gid, &CastleBid::gid) != best;
}

// The place follows from how many of the same side are on the siege map now. With 4 there, the
// entrant gets place 4, at 1.6 * 2 = 3.2 from the middle; with 14 there, place 0, the middle
// itself. Someone there without a guild counts among the attackers.
Vec3 Castles::PlaceOfEntrant(const Player& entrant, bool isDefender) {
    int already = 0;
    for (const Player* other : world.Players()) {
        if (other == &entrant || !IsSiegeMap(other->zone.map)) continue;
        const GuildEntry* guild = Get<Guilds>().GuildOf(other->character);
        if ((guild && guild->gid == Book().defenceGid) == isDefender) ++already;
    }
    const int place = already % kEntrantsPerZone;
    const float angle = kGoldenAngle * static_cast<float>(place);
    const float reach = kEntrantSpacing * std::sqrt(static_cast<float>(place));
    return (isDefender ? kDefendersEntry : kAttackersEntry) + Vec3(std::sin(angle), 0, std::cos(angle)) * reach;
}

// The objects stand from the start of the war's preparation until its end.
void Castles::SetUpSiege() {
    // A filled objects_ means that a siege stands, which makes repeated calls harmless. Map 0
    // means that Connect found no objects for the castle.
    if (!objects_.empty() || siegeMap_ == 0) return;
    isTowerDue_ = false;
    for (const XML_GameData_castle_object_info& row : Table<XML_GameData_Table>().CastleObjects()) {
        if (row.castle_id != kCastleID || !Table<TXGameTable::XML_Npc_Table>().Find(row.npc_index)) continue;
        // The table counts in tenths: pos_x 505 stands at 50.5.
        const Vec3 position{static_cast<float>(row.pos_x) / 10, 0, static_cast<float>(row.pos_y) / 10};
        Npc& npc = world.Spawn(row.npc_index, Zone{siegeMap_, 0}, position, static_cast<float>(row.dir));
        npc.respawnSeconds = 0;
        // All objects start out held by the defender. The oid ties each entry to its NPC, and
        // NpcOf and OnDeath find one from the other by it.
        objects_.push_back({.index = row.index, .type = row.obj_type, .oid = npc.oid, .gid = Book().defenceGid});
    }
    scores_.clear();
    lastTowerHp_ = -1;
}

// The best score takes the castle; every guild that scored is told its place.
void Castles::EndWar() {
    std::vector<std::pair<int, int>> ranking(scores_.begin(), scores_.end());
    // Sorts by score, highest first. Guilds with equal scores stay in the order in which scores_
    // lists them.
    std::ranges::stable_sort(ranking, std::greater(), &std::pair<int, int>::second);
    Guilds& guilds = Get<Guilds>();
    Packet result(G2C_CASTLE);
    result.Byte(CASTLEP_WAR_RESULT).Int32(kCastleID).Int32(kRewardDiamonds).Int32(kRewardGold);
    result.Int32(static_cast<int>(ranking.size()));
    for (const auto& [gid, score] : ranking) {
        const GuildEntry* guild = guilds.Find(gid);
        result.Int32(gid).String(guild ? guild->name : "").Int32(guild ? guild->mark : 0).Int32(score);
    }
    // A war in which nobody scored leaves owner and defender as they are.
    if (!ranking.empty()) {
        Book().ownerGid = ranking.front().first;
        Book().defenceGid = ranking.front().first;
    }
    // Has to be set before the records go out below, since SendInfo reads the ranking from here.
    lastRanking_ = ranking;
    TellEveryone(result);
    for (const SiegeObject& object : objects_) {
        if (Actor* actor = world.Find(object.oid)) world.Remove(*actor);
    }
    // Must be emptied, or SetUpSiege would take the old siege for a standing one and put up
    // nothing next time.
    objects_.clear();
    scores_.clear();
    for (Player* player : world.Players()) SendInfo(*player);
}

// Changes the defender but not the owner, whom the scores decide when the war ends. The tower is
// only marked as due here, and OnTick raises it.
void Castles::ChangeDefence(const GuildEntry& guild) {
    Book().defenceGid = guild.gid;
    const Character* master = server.roster.Find(guild.masterPid);
    TellSiege(Packet(G2C_CASTLE)
                  .Byte(CASTLEP_CHANGE_DEFENCE_GUILD)
                  .Int32(kCastleID)
                  .Int32(guild.gid)
                  .String(guild.name)
                  .String(master ? master->name : ""));
    isTowerDue_ = true;
}

// After the tick in which it fell, so that its death has gone out first.
void Castles::RaiseTower() {
    isTowerDue_ = false;
    const auto tower = std::ranges::find(objects_, kMainTower, &SiegeObject::index);
    const auto& rows = Table<XML_GameData_Table>().CastleObjects();
    const auto row = std::ranges::find(rows, kMainTower, &XML_GameData_castle_object_info::index);
    if (tower == objects_.end() || row == rows.end()) return;
    const Vec3 position{static_cast<float>(row->pos_x) / 10, 0, static_cast<float>(row->pos_y) / 10};
    Npc& npc = world.Spawn(row->npc_index, Zone{siegeMap_, 0}, position, static_cast<float>(row->dir));
    npc.respawnSeconds = 0;
    *tower = {.index = kMainTower, .type = tower->type, .oid = npc.oid, .gid = Book().defenceGid};
    TellSiege(ObjectInfo(*tower));
    // Makes the next comparison in OnTick fail, so that the new tower's health is sent whatever
    // the old one's last value was.
    lastTowerHp_ = -1;
}

// An object held by nobody, or by a guild that cannot be found, goes out with an empty name.
Packet Castles::ObjectInfo(const SiegeObject& object) const {
    const GuildEntry* holder = server.Get<Guilds>().Find(object.gid);
    Packet packet(G2C_CASTLE);
    packet.Byte(CASTLEP_UPDATE_CASTLE_OBJECT_INFO).Int32(kCastleID).Int32(object.index).Int32(object.oid);
    packet.Int32(object.gid).Int32(0).String(holder ? holder->name : "").String("");
    packet.Long(server.WireNow()).Int32(object.isDestroyed ? 1 : 0);
    return packet;
}

Packet Castles::ScoreInfo(int gid) const {
    const GuildEntry* guild = server.Get<Guilds>().Find(gid);
    const auto score = scores_.find(gid);
    return Packet(G2C_CASTLE)
        .Byte(CASTLEP_UPDATE_CASTLE_GUILD_WAR_SCORE_INFO)
        .Int32(kCastleID)
        .Int32(gid)
        .String(guild ? guild->name : "")
        .Int32(score != scores_.end() ? score->second : 0);
}

// Looks the NPC up each time instead of keeping a pointer, as it may have left the world. The
// result is then null, which callers have to check.
Npc* Castles::NpcOf(const SiegeObject& object) const {
    Actor* actor = world.Find(object.oid);
    return actor ? actor->AsNpc() : nullptr;
}

void Castles::TellSiege(const Packet& packet) const {
    for (Player* player : world.Players()) {
        if (IsSiegeMap(player->zone.map)) player->Send(packet);
    }
}

void Castles::SendInfo(Player& player) {
    CastleBook& book = Book();
    Guilds& guilds = Get<Guilds>();
    const GuildEntry* owner = guilds.Find(book.ownerGid);
    const Character* master = owner ? server.roster.Find(owner->masterPid) : nullptr;
    Packet packet(G2C_CASTLE);
    packet.Byte(CASTLEP_INFO_ALL).Int32(kCastleID).Int32(State()).Long(server.WireNow());
    packet.Int32(owner ? owner->gid : 0).String(owner ? owner->name : "").String(master ? master->name : "");
    packet.Int32(owner ? owner->mark : 0).Int32(book.defenceGid).Int32(book.taxRate);
    packet.Int32(kRewardDiamonds).Int32(kRewardGold).Long(book.taxPenaltyTime);
    // The count promises that many entries, so a bidder whose guild cannot be found is still
    // written, with empty names and zeros. Leaving it out would shift all that follows in the
    // packet.
    packet.Int32(static_cast<int>(book.bids.size()));
    for (const CastleBid& bid : book.bids) {
        const GuildEntry* bidder = guilds.Find(bid.gid);
        const Character* bidderMaster = bidder ? server.roster.Find(bidder->masterPid) : nullptr;
        packet.Int32(bid.gid).String(bidder ? bidder->name : "").String(bidderMaster ? bidderMaster->name : "");
        packet.Int32(bidder ? bidder->mark : 0).Int32(bid.gold).Int32(0);
        packet.Int32(bidder ? static_cast<int>(bidder->members.size()) : 0).Long(bid.registerTime);
    }
    packet.Int32(static_cast<int>(lastRanking_.size()));
    for (const auto& [gid, score] : lastRanking_) {
        const GuildEntry* guild = guilds.Find(gid);
        packet.Int32(gid).String(guild ? guild->name : "").Int32(score);
    }
    player.Send(packet);
}

void Castles::TellEveryone(const Packet& packet) const {
    for (Player* player : world.Players()) player->Send(packet);
}

}  // namespace halcyra::sandbox
