// The castle answers: the castle's record with its bids and ranking, its objects and the guilds' scores during a
// siege, the tax, the state, the defending guild and the result.
#include <algorithm>
#include <string>
#include <vector>

#include "app/halcyra_manager.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "net/features/castle_announcements.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"
#include "net/protocol/guild_protocols.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kTaxNoticeText = 40022;
constexpr std::string_view kSiegeMap = "mst_castle";
// Joined straight onto the winning guild's name with no space between, so the name must come first
// in the finished line.
constexpr std::string_view kCastleTaken = "길드가 점령했습니다";

// The least that each entry takes on the wire, strings empty, by which counts are bounded.
constexpr size_t kSmallestBid = 4 + 2 + 2 + 4 * 4 + 8;
constexpr size_t kSmallestRank = 4 + 2 + 4;
constexpr size_t kSmallestResult = 4 + 2 + 4 + 4;

// The numbers are what CastleAnnouncements::CastleMessage receives, so both sides must agree on
// them; changing one here changes which notice is shown.
enum CastleNotice : int {
    kBidOpened = 1,
    kBidEnded = 2,
    kWarReady = 3,
    kWarStarted = 4,
    kWarEnded = 5,
    kDefenceChanged = 6,
};

// A count of the packet that the bytes left could never hold is not believed.
int64_t BoundedCount(PacketReader& packet, size_t smallestEntry) {
    // The count is read first, so Remaining covers just the entries and what follows them. A
    // negative count becomes 0. With 85 bytes left and a smallest entry of 10, an announced 1000
    // is cut to 8, which keeps the loops and the lists they fill in proportion to the packet.
    const int announced = packet.ReadInt32();
    return std::min<int64_t>(std::max(announced, 0), static_cast<int64_t>(packet.Remaining() / smallestEntry));
}

GuildManager& Guilds() {
    return *GuildManager::instance;
}

// The stored record; asking for one that is not stored also asks the server for it.
Shared<CastleData> Castle(int castleID) {
    return Guilds().GetCastleData(castleID);
}

// The reads follow the wire order and may not be rearranged. A field added here must also be added
// to kSmallestBid, now 32 bytes, or the bound on the count no longer fits the entry.
Castle_BidData ReadBid(PacketReader& packet) {
    Castle_BidData bid;
    bid.GID = packet.ReadInt32();
    bid.gName = packet.ReadString();
    bid.gMasterName = packet.ReadString();
    bid.gMark = packet.ReadInt32();
    bid.guild_Gold = packet.ReadInt32();
    bid.guild_CombatPoint = packet.ReadInt32();
    bid.guild_MemberCount = packet.ReadInt32();
    bid.registerTime = packet.ReadLong();
    return bid;
}

// Builds a fresh record and hands it to the guild manager at the very end, when both lists are
// filled and sorted, so nobody meets a half-read castle.
void InfoAll(PacketReader& packet) {
    auto castle = MakeShared<CastleData>();
    castle->ID = packet.ReadInt32();
    castle->state = packet.ReadInt32();
    castle->time = packet.ReadLong();
    castle->owner_GID = packet.ReadInt32();
    castle->owner_GName = packet.ReadString();
    castle->owner_GMasterName = packet.ReadString();
    castle->owner_GMark = packet.ReadInt32();
    castle->Defense_GID = packet.ReadInt32();
    castle->taxRate = packet.ReadInt32();
    castle->reward_guild_Dia = packet.ReadInt32();
    castle->reward_guild_Gold = packet.ReadInt32();
    castle->taxPenaltyTime = packet.ReadLong();
    const int64_t bids = BoundedCount(packet, kSmallestBid);
    for (int64_t i = 0; i < bids; ++i) castle->BidList.push_back(ReadBid(packet));
    // The rank count lies behind the last bid, so it can be read only after the bid loop has
    // consumed its entries.
    const int64_t ranks = BoundedCount(packet, kSmallestRank);
    for (int64_t i = 0; i < ranks; ++i) {
        Castle_RankData rank;
        rank.GID = packet.ReadInt32();
        rank.gName = packet.ReadString();
        rank.score = packet.ReadInt32();
        castle->RankList.push_back(std::move(rank));
    }

    // The player's own flag is derived from the defender's id and must be refreshed whenever that
    // id arrives; DefenceChanged does the same. Without a local player there is nothing to mark.
    if (const Shared<PlayerData> player = LocalPlayer()) player->IsCastleDefense = castle->Defense_GID == player->GID;
    castle->SortLists();
    Guilds().curTradeGuildTax = castle->taxRate;
    Guilds().AddCastleData(castle);
}

// Adds an object on first sight and afterwards overwrites the stored one in place, so whoever
// holds the shared record sees the new values without looking it up again. Objects are matched by
// their index, not by OID.
void ObjectInfo(PacketReader& packet) {
    auto read = MakeShared<Castle_ObjectData>();
    read->castle_ID = packet.ReadInt32();
    read->SetObjIndex(packet.ReadInt32());
    read->OID = packet.ReadInt32();
    read->GID = packet.ReadInt32();
    read->PID = packet.ReadInt32();
    read->gName = packet.ReadString();
    read->pName = packet.ReadString();
    read->time = packet.ReadLong();
    read->destoryed = packet.ReadInt32();

    if (const Shared<Castle_ObjectData> object = Guilds().GetCastle_cObjDataByType(read->obj_index())) {
        // Must be worked out before the stored record is overwritten. Stored 0 and received 1 is a
        // new destruction; a repeated 1 on a stored 1 is not, so the notice is not given twice.
        const bool isNewlyDestroyed = read->destoryed == 1 && object->destoryed != 1;
        const int destroyed = read->destoryed;
        // The notice of a destruction reads the record as it stands before it is marked destroyed.
        read->destoryed = object->destoryed;
        *object = *read;
        // Outside a siege the record still changes, but silently.
        if (isNewlyDestroyed && Guilds().isPlayingCastle) CastleAnnouncements::ObjectDestroyed(*object);
        object->destoryed = destroyed;
    } else {
        // An object seen for the first time gets no destruction notice, even if it arrives already
        // destroyed, because there is no earlier state to compare with.
        Guilds().AddCastle_ObjData(read);
    }
    CastleAnnouncements::ObjectsChanged();
}

// A guild's score is found by castle and guild together. A known entry is overwritten and its
// castle's list sorted again, since the new score may move its place; an unknown one is added and
// ends there, without ScoreChanged.
void WarScore(PacketReader& packet) {
    auto read = MakeShared<Castle_War_ScoreData>();
    read->Castle_ID = packet.ReadInt32();
    read->GID = packet.ReadInt32();
    read->GName = packet.ReadString();
    read->Score = packet.ReadInt32();
    if (const Shared<Castle_War_ScoreData> score = Guilds().Get_CastleWarData(read->Castle_ID, read->GID)) {
        *score = *read;
        Guilds().sortScoreData(read->Castle_ID);
        return CastleAnnouncements::ScoreChanged(read->GID);
    }
    Guilds().Add_Castle_WarData(read->Castle_ID, read);
}

// Serves two codes with the same body: the reply to a request (isChange false) and the report of a
// change (true). Only the former sets the current trade tax, and only the latter builds a notice.
void TaxRate(PacketReader& packet, bool isChange) {
    const int castleID = packet.ReadInt32();
    const int rate = packet.ReadInt32();
    const int64_t penaltyTime = packet.ReadLong();
    if (!isChange) Guilds().curTradeGuildTax = rate;
    if (const Shared<CastleData> castle = Castle(castleID)) {
        castle->taxRate = rate;
        castle->taxPenaltyTime = penaltyTime;
    }
    std::string notice;
    if (isChange && HalcyraManager::instance) {
        const DateTime now = HalcyraManager::instance->GetServerDateTime();
        // The fee shown is the base trade tax plus the castle's rate. With a base of 5 and a rate
        // of 3 at 14:30, the placeholders {0} to {3} become 14, 30, 8 and 3.
        const int fee = HalcyraManager::instance->gameData.TradeTax + rate;
        notice = ReplaceAll(CommonUtil::GetSystemStr(kTaxNoticeText), "{0}", std::to_string(now.Hour()));
        notice = ReplaceAll(notice, "{1}", std::to_string(now.Minute()));
        notice = ReplaceAll(notice, "{2}", std::to_string(fee));
        notice = ReplaceAll(notice, "{3}", std::to_string(rate));
    }
    // Called in both cases; the text is empty when there is no change to tell or no manager to
    // take the clock from.
    CastleAnnouncements::TaxChanged(notice);
}

void State(PacketReader& packet) {
    const int castleID = packet.ReadInt32();
    const int state = packet.ReadInt32();
    // Read only to move past it; the value is not used.
    packet.ReadLong();
    if (const Shared<CastleData> castle = Castle(castleID)) {
        // The two end notices depend on what the castle was before, so they must be decided before
        // the new state is stored. Stored bid and received peace gives kBidEnded; stored war and
        // received peace gives kWarEnded.
        if (state == CASTLE_STATE_PEACE && castle->state == CASTLE_STATE_BID)
            CastleAnnouncements::CastleMessage(kBidEnded);
        if (state == CASTLE_STATE_PEACE && castle->state == CASTLE_STATE_WAR)
            CastleAnnouncements::CastleMessage(kWarEnded);
        castle->state = state;
    }
    // These notices look at the new state alone, so they are given even when no record of the
    // castle is stored.
    if (state == CASTLE_STATE_WAR) CastleAnnouncements::CastleMessage(kWarStarted);
    if (state == CASTLE_STATE_WAR_READY) CastleAnnouncements::CastleMessage(kWarReady);
    if (state == CASTLE_STATE_BID) CastleAnnouncements::CastleMessage(kBidOpened);
}

// The first number of the body is passed over: the result is kept once for the guild manager, not
// per castle.
void WarResult(PacketReader& packet) {
    packet.ReadInt32();
    const int dia = packet.ReadInt32();
    const int gold = packet.ReadInt32();
    const int64_t count = BoundedCount(packet, kSmallestResult);
    std::vector<CastleResultData> results;
    for (int64_t i = 0; i < count; ++i) {
        CastleResultData result;
        result.GID = packet.ReadInt32();
        result.GName = packet.ReadString();
        result.GMark = packet.ReadInt32();
        result.Score = packet.ReadInt32();
        results.push_back(std::move(result));
    }
    // Highest score first, and stable, so guilds with equal scores keep the order the server sent.
    // Scores 10, 30, 20 become 30, 20, 10; the front entry is later named as the one that took the
    // castle.
    std::ranges::stable_sort(results, std::greater(), &CastleResultData::Score);
    Guilds().CastleResultDataList = std::move(results);
    Guilds().reward_Dia = dia;
    Guilds().reward_Gold = gold;

    const Shared<PlayerData> player = LocalPlayer();
    // The result is already stored at this point, so the siege map's announcement can read it.
    // Players elsewhere get one line with the winner's name instead, or none if the list is empty.
    if (player && player->currentMapSubType == kSiegeMap) return CastleAnnouncements::WarResultOnSiegeMap();
    if (!Guilds().CastleResultDataList.empty()) {
        CastleAnnouncements::CastleTaken(Guilds().CastleResultDataList.front().GName + std::string(kCastleTaken));
    }
}

void DefenceChanged(PacketReader& packet) {
    const int castleID = packet.ReadInt32();
    const int gid = packet.ReadInt32();
    const std::string name = packet.ReadString();
    const std::string masterName = packet.ReadString();
    const Shared<PlayerData> player = LocalPlayer();
    // Taken once, so the siege steps below agree with one another even if a call between them
    // changes the flag.
    const bool isInSiege = Guilds().isPlayingCastle;
    if (player) {
        // The castle buff is cleared whichever side the player is on, before the side is worked
        // out again from the new defender's id.
        if (player->objectData) player->objectData->ClearCatleBuff();
        player->IsCastleDefense = gid == player->GID;
    }
    if (isInSiege && player && player->objectData) player->objectData->AllStopMoving();
    Guilds().SetChangeDefence(true);
    if (isInSiege) {
        CastleAnnouncements::CastleMessage(kDefenceChanged);
        CastleAnnouncements::DefenceChangedInSiege();
    }
    if (const Shared<CastleData> castle = Castle(castleID)) {
        castle->Defense_GID = gid;
        castle->Defense_GName = name;
        castle->Defense_GMasterName = masterName;
    }
}

}  // namespace

void Network_Recv::G2C_R_Castle_Packet(PacketReader& packet) {
    // Reading the code consumes it, so each handler starts at its own body. Codes not listed are
    // ignored.
    switch (packet.ReadCode<CASTLE_PROTOCOL>()) {
        case CASTLEP_INFO_ALL: return InfoAll(packet);
        case CASTLEP_UPDATE_CASTLE_OBJECT_INFO: return ObjectInfo(packet);
        case CASTLEP_UPDATE_CASTLE_GUILD_WAR_SCORE_INFO: return WarScore(packet);
        case CASTLEP_REQUEST_CASTLE_TAX_RATE: return TaxRate(packet, false);
        case CASTLEP_UPDATE_CASTLE_TAX_RATE: return TaxRate(packet, true);
        case CASTLEP_CASTLE_STATE: return State(packet);
        case CASTLEP_WAR_RESULT: return WarResult(packet);
        case CASTLEP_CHANGE_DEFENCE_GUILD: return DefenceChanged(packet);
        case CASTLEP_UPDATE_CASTLE_OBJECT_CURHP_BY_CYCLE: {
            packet.ReadInt32();
            packet.ReadInt32();
            // The value wanted is the third number; the two before it must be read to reach it.
            return CastleAnnouncements::TowerHealthChanged(packet.ReadInt32());
        }
        default: return;
    }
}

}  // namespace halcyra
