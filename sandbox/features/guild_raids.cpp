/*
 * Runs guild raids from opening to settlement on one stored book of openings, clears, pools and
 * the current week. Open takes the price from the guild and starts a timed opening with its own
 * zone copy, Enter sends members into that copy, and the opening ends either in OnDeath, when the
 * boss falls in time, or in OnTick, when the time is up. Whether a raid is open is judged from its
 * expiry alone, while isSettled makes sure that the end is handled once. Both OnStart and OnTick
 * first bring the stored times in line with the server clock, since the times they go on to use
 * depend on it.
 */
#include "sandbox/features/guild_raids.h"

#include <algorithm>

#include "data/tables/game_data_table.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/guild_protocols.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

using TXGameTable::XML_GameData_guild_raid_dungeon_info;
using TXGameTable::XML_GameData_Table;

const Registration<GuildRaids> kGuildRaids;

// Used for every raid, whichever map its row names.
constexpr Vec3 kEntrance{40, 0, 10};

}  // namespace

void GuildRaidOpening::Describe(Type<GuildRaidOpening>& type) {
    type.Field("gid", &GuildRaidOpening::gid);
    type.Field("raidIndex", &GuildRaidOpening::raidIndex);
    type.Field("openCount", &GuildRaidOpening::openCount);
    type.Field("openedAt", &GuildRaidOpening::openedAt);
    type.Field("expiry", &GuildRaidOpening::expiry);
    // Kept with the opening so that members who enter after a restart are sent to the same copy
    // number.
    type.Field("copy", &GuildRaidOpening::copy);
    // Without this in the book, a raid that had already ended would be announced as failed on the
    // first tick after a restart.
    type.Field("isSettled", &GuildRaidOpening::isSettled);
}

void GuildRaidClear::Describe(Type<GuildRaidClear>& type) {
    type.Field("raidIndex", &GuildRaidClear::raidIndex);
    type.Field("gid", &GuildRaidClear::gid);
    type.Field("name", &GuildRaidClear::name);
    type.Field("seconds", &GuildRaidClear::seconds);
}

void GuildRaidPool::Describe(Type<GuildRaidPool>& type) {
    type.Field("raidIndex", &GuildRaidPool::raidIndex);
    type.Field("diamonds", &GuildRaidPool::diamonds);
}

void GuildRaidBook::Describe(Type<GuildRaidBook>& type) {
    type.Field("openings", &GuildRaidBook::openings);
    type.Field("clears", &GuildRaidBook::clears);
    type.Field("pools", &GuildRaidBook::pools);
    type.Field("week", &GuildRaidBook::week);
    type.Field("seenAt", &GuildRaidBook::seenAt);
}

GuildRaids::GuildRaids(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_GUILD, GP_OPEN_GUILD_RAID, &GuildRaids::Open);
    On(C2G_GUILD, GP_ENTER_GUILD_RAID, &GuildRaids::Enter);
    On(C2G_GUILD, GP_REQUEST_GUILD_RAID_RANKING, &GuildRaids::SendRanking);
}

void GuildRaids::OnStart(Player& player) {
    // Must come before the openings are sent, so that the expiry the client gets belongs to the
    // clock as it now runs.
    FollowClockBack();
    const GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    if (!guild) return;
    for (const Opening& opening : Book().openings) {
        if (opening.gid != guild->gid) continue;
        player.Send(Packet(G2C_GUILD)
                        .Byte(GP_UPDATE_GUILD_RAID_INFO)
                        .Int32(opening.raidIndex)
                        .Int32(opening.openCount)
                        .Long(opening.expiry));
    }
}

const GuildRaids::Opening* GuildRaids::Find(int gid, int raidIndex) const {
    for (const Opening& opening : Book().openings) {
        if (opening.gid == gid && opening.raidIndex == raidIndex) return &opening;
    }
    return nullptr;
}

// Adds an entry with 0 diamonds when the raid has none yet, so there is always something to refer
// to. The reference points into a vector: use it at once, since adding another raid's pool may
// move the entries.
int& GuildRaids::Pool(int raidIndex) {
    std::vector<GuildRaidPool>& pools = Book().pools;
    auto pool = std::ranges::find(pools, raidIndex, &GuildRaidPool::raidIndex);
    if (pool == pools.end()) pool = pools.insert(pools.end(), GuildRaidPool{.raidIndex = raidIndex});
    return pool->diamonds;
}

GuildRaidBook& GuildRaids::Book() const {
    return server.roster.records.Get<GuildRaidBook>();
}

// Filters without sorting: OnDeath keeps all clears ordered by time, and picking out one raid's
// entries preserves that order.
std::vector<GuildRaidClear> GuildRaids::Ranking(int raidIndex) const {
    std::vector<GuildRaidClear> ranking;
    for (const GuildRaidClear& clear : Book().clears) {
        if (clear.raidIndex == raidIndex) ranking.push_back(clear);
    }
    return ranking;
}

// Only the master opens, one raid at a time, within the week's openings, and each opening names its number.
void GuildRaids::Open(Player& player, PacketReader& request) {
    const int raidIndex = request.ReadInt32();
    const int number = request.ReadInt32();
    GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    const auto& raids = Table<XML_GameData_Table>().GuildRaids();
    const auto raid = std::ranges::find(raids, raidIndex, &XML_GameData_guild_raid_dungeon_info::index);
    if (!guild || guild->masterPid != player.character.pid || raid == raids.end()) return;
    std::vector<Opening>& openings = Book().openings;
    const auto isOwn = [&](const Opening& each) { return each.gid == guild->gid; };
    // Looks at all of the guild's openings, not just this raid's, so a different raid still
    // running also blocks a new one.
    if (std::ranges::any_of(openings, [&](const Opening& each) { return isOwn(each) && IsOpen(each); })) return;
    auto opening =
        std::ranges::find_if(openings, [&](const Opening& each) { return isOwn(each) && each.raidIndex == raidIndex; });
    const int used = opening == openings.end() ? 0 : opening->openCount;
    // The price list can be shorter than the allowed number of openings; taking the smaller of the
    // two keeps the price lookup below inside the list.
    const int maxOpenings = std::min(raid->max_open_times, static_cast<int>(raid->cost_guild_diamond_open.size()));
    // The client must name exactly the next opening, so a repeated request is not charged twice.
    // With openCount 1 only number 2 passes, and it pays the price at position 1. As used is never
    // below 0, number is at least 1 here.
    if (number != used + 1 || number > maxOpenings || guild->level < raid->open_guild_level) return;
    const int cost = raid->cost_guild_diamond_open[static_cast<size_t>(number - 1)];
    if (guild->redDiamond < cost) return;

    guild->redDiamond -= cost;
    Pool(raidIndex) += cost;
    if (opening == openings.end()) {
        // Inserting may move the vector's elements, so the iterator is taken anew from the insert.
        opening = openings.insert(openings.end(), Opening{.gid = guild->gid, .raidIndex = raidIndex});
    }
    opening->openCount = number;
    opening->openedAt = server.WireNow();
    opening->expiry = opening->openedAt + raid->limit_play_time;
    // Each opening gets a fresh copy, so a second opening in the same week does not lead back into
    // the zone of the first.
    opening->copy = server.roster.NewId();
    opening->isSettled = false;
    Guilds& guilds = Get<Guilds>();
    guilds.TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_RED_DIAMOND).Int32(guild->redDiamond));
    Tell(*guild, *opening);
    guilds.TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_OPEN_GUILD_RAID).Int32(raidIndex).Int32(number));
}

void GuildRaids::Enter(Player& player, PacketReader& request) {
    const int raidIndex = request.ReadInt32();
    GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    const Opening* opening = guild ? Find(guild->gid, raidIndex) : nullptr;
    const auto& raids = Table<XML_GameData_Table>().GuildRaids();
    const auto raid = std::ranges::find(raids, raidIndex, &XML_GameData_guild_raid_dungeon_info::index);
    if (!opening || !IsOpen(*opening) || raid == raids.end()) return;
    const GuildMemberEntry* member = guild->Member(player.character.pid);
    // Someone who has only asked to join is listed among the members too, but may not enter.
    if (!member || member->rank == GR_JOIN_REQUEST) return;
    Get<Teleports>().Send(player, Zone{raid->map_index, opening->copy}, kEntrance);
}

// The boss of a guild's copy falls: the guild is rewarded, the clear ranked, and the raid closed.
void GuildRaids::OnDeath(Actor& victim, Actor* /*killer*/) {
    const Npc* npc = victim.AsNpc();
    if (!npc || npc->row.lclass != "boss_guild_raid") return;
    for (Opening& opening : Book().openings) {
        // The copy number ties the dead boss to one opening. A boss that falls after the expiry
        // earns nothing, and OnTick reports that raid as failed.
        if (opening.copy != victim.zone.copy || !IsOpen(opening)) continue;
        const int gid = opening.gid;
        GuildEntry* guild = Get<Guilds>().Find(gid);
        const auto& raids = Table<XML_GameData_Table>().GuildRaids();
        const auto raid = std::ranges::find(raids, opening.raidIndex, &XML_GameData_guild_raid_dungeon_info::index);
        if (!guild || raid == raids.end() || raid->map_index != victim.zone.map) continue;

        // A clock set back since the opening (a test's, or the sandbox's across launches) counts no time.
        const int seconds = static_cast<int>(std::max<int64_t>(0, server.WireNow() - opening.openedAt));
        std::vector<GuildRaidClear>& clears = Book().clears;
        const auto earlier = std::ranges::find_if(clears, [&](const GuildRaidClear& clear) {
            return clear.raidIndex == opening.raidIndex && clear.gid == gid;
        });
        if (earlier == clears.end()) {
            clears.push_back({opening.raidIndex, gid, guild->name, seconds});
        } else {
            // A guild holds one entry for each raid, with its best time: 300 seconds followed by a
            // clear in 250 leaves 250, and a later 400 changes nothing.
            earlier->seconds = std::min(earlier->seconds, seconds);
        }
        // Sorts the clears of all raids together by time; being stable, it leaves equal times in
        // the order they had.
        std::ranges::stable_sort(clears, {}, &GuildRaidClear::seconds);

        Guilds& guilds = Get<Guilds>();
        guild->gold += raid->reward_guild_gold;
        guild->redDiamond += raid->reward_guild_diamond;
        guilds.TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_GOLD).Int32(guild->gold));
        guilds.TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_RED_DIAMOND).Int32(guild->redDiamond));
        guilds.GainExp(*guild, raid->reward_guild_exp);
        for (Player* fighter : world.Players()) {
            // Items go only to players who are in the boss's zone at this moment, while gold,
            // diamonds and experience go to the guild as a whole.
            if (fighter->zone != victim.zone) continue;
            // An item index of 0 ends the reward list, even if more slots follow.
            for (size_t i = 0; i < raid->reward_item_index.size() && raid->reward_item_index[i] != 0; ++i) {
                Get<Inventory>().Give(*fighter, raid->reward_item_index[i], raid->reward_item_num[i]);
            }
        }
        // Moving the expiry to now closes the raid at once, because IsOpen needs a time before it.
        // Setting isSettled as well keeps OnTick from announcing this raid as failed, and Tell
        // comes after both so that the guild gets the new expiry.
        opening.expiry = server.WireNow();
        opening.isSettled = true;
        Tell(*guild, opening);
        guilds.TellGuild(*guild,
                         Packet(G2C_GUILD).Byte(GP_SUCCESS_GUILD_RAID).Int32(opening.raidIndex).Int32(npc->row.index));
        return;
    }
}

void GuildRaids::OnTick() {
    // The clock correction has to come first: the loop below compares expiries with the present
    // time, and after a step back an ended raid would look open again.
    FollowClockBack();
    StartWeekIfNew();
    for (Opening& opening : Book().openings) {
        if (opening.isSettled || IsOpen(opening)) continue;
        // Set before the guild is looked up, so an opening whose guild no longer exists is settled
        // too and not tried again each tick.
        opening.isSettled = true;
        if (const GuildEntry* guild = Get<Guilds>().Find(opening.gid)) {
            Get<Guilds>().TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_FAIL_GUILD_RAID).Int32(opening.raidIndex));
        }
    }
}

// The pool, the asker's place and every guild that cleared the raid.
void GuildRaids::SendRanking(Player& player, PacketReader& request) {
    const int raidIndex = request.ReadInt32();
    const GuildEntry* guild = Get<Guilds>().GuildOf(player.character);
    const std::vector<GuildRaidClear> ranking = Ranking(raidIndex);
    // Stays 0 when the asker has no guild or its guild has not cleared the raid; places count from
    // 1.
    int own = 0;
    Packet answer(G2C_GUILD);
    answer.Byte(GP_REQUEST_GUILD_RAID_RANKING).Int32(raidIndex).Int32(Pool(raidIndex));
    // The asker's place is written ahead of the list, so it has to be found in a pass of its own.
    for (size_t i = 0; i < ranking.size(); ++i) {
        if (guild && ranking[i].gid == guild->gid) own = static_cast<int>(i) + 1;
    }
    answer.Int32(own).Int32(static_cast<int>(ranking.size()));
    for (size_t i = 0; i < ranking.size(); ++i) {
        answer.Int32(static_cast<int>(i) + 1).Int32(ranking[i].gid).String(ranking[i].name).Int32(ranking[i].seconds);
    }
    player.Send(answer);
}

void GuildRaids::Tell(const GuildEntry& guild, const Opening& opening) const {
    Get<Guilds>().TellGuild(guild, Packet(G2C_GUILD)
                                       .Byte(GP_UPDATE_GUILD_RAID_INFO)
                                       .Int32(opening.raidIndex)
                                       .Int32(opening.openCount)
                                       .Long(opening.expiry));
}

void GuildRaids::StartWeekIfNew() {
    const DateTime now = server.Now();
    // The start of the week is today's date less the number of the weekday, with Sunday as 0: on a
    // Wednesday, 3 days are taken off. Every day of one week therefore gives the same value.
    const int64_t week =
        GameServer::WireTime(now.Date().AddDays(-static_cast<double>(static_cast<int>(now.DayOfWeek()))));
    GuildRaidBook& book = Book();
    if (week == book.week) return;
    const bool isFirst = book.week == 0;
    book.week = week;
    // A new book has no earlier week to end, so the first call only records the current one.
    if (isFirst) return;
    std::vector<int> told;
    for (Opening& opening : book.openings) {
        // Only the count goes back to 0, which makes the next opening number 1 at the first price
        // again. Expiry and copy stay, so a raid that is running when the week turns can be played
        // to its end.
        opening.openCount = 0;
        // A guild has one opening for each raid it has opened, but needs to hear of the new week
        // just once.
        if (std::ranges::find(told, opening.gid) != told.end()) continue;
        told.push_back(opening.gid);
        if (const GuildEntry* guild = Get<Guilds>().Find(opening.gid)) {
            Get<Guilds>().TellGuild(*guild, Packet(G2C_GUILD).Byte(GP_RESET_WEEKLY_GUILD_RAID_INFO));
        }
    }
}

void GuildRaids::FollowClockBack() {
    GuildRaidBook& book = Book();
    const int64_t now = server.WireNow();
    // With seenAt 1000 and a clock now at 400, everything moves back by 600: an opening from 900
    // to 1500 becomes 300 to 900, and the 500 seconds that were left are still left. Settled
    // openings move as well, which keeps them closed.
    if (now < book.seenAt) {
        const int64_t back = book.seenAt - now;
        for (Opening& opening : book.openings) {
            opening.openedAt -= back;
            opening.expiry -= back;
        }
    }
    // Recorded on every call, also when the clock ran forward, so that the next step back is
    // measured from the latest time seen.
    book.seenAt = now;
}

bool GuildRaids::IsOpen(const Opening& opening) const {
    // The expiry second itself no longer counts as open.
    return server.WireNow() < opening.expiry;
}

}  // namespace halcyra::sandbox
