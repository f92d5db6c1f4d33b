#include "sandbox/features/time_dungeons.h"

#include <algorithm>

#include "data/tables/buff_table.h"
#include "data/tables/game_data_table.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/daily_counts.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

const Registration<TimeDungeons> kTimeDungeons;

struct Dungeon {
    int buff;
    int counter;
    int ticket;
    int teleport;  // into the dungeon's own map, where its craftsman stands
    int level;     // below which the client locks it
};
constexpr Dungeon kDungeons[TimeDungeons::kDungeonCount] = {
    {11601, 1001, 13104, 35, 10},
    {11602, 1002, 13105, 36, 15},
    {11603, 1003, 13106, 37, 20},
    {11604, 1004, 13107, 38, 30},
};

bool HasBuff(const Player& player, int index) {
    return std::ranges::any_of(player.buffs, [index](const Buff& buff) { return buff.index == index; });
}

}  // namespace

TimeDungeons::TimeDungeons(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ETC, ETCP_TIME_DUNGEON_START, &TimeDungeons::Start);
    On(C2G_ETC, ETCP_TIME_DUNGEON_ENTER, &TimeDungeons::Enter);
}

int TimeDungeons::StartsUsed(Character& character, int dungeon) {
    return character.records.Get<DailyCounts>().Used(kDungeons[dungeon].counter);
}

// A client that comes back is told the starts it has used, which it would otherwise count from nothing.
void TimeDungeons::OnLoad(Player& player) {
    player.character.records.Get<DailyCounts>().TurnTo(server);
    for (int dungeon = 0; dungeon < kDungeonCount; ++dungeon) {
        if (StartsUsed(player.character, dungeon) > 0) SendCounter(player, dungeon);
    }
}

// A free start counts; a start once they are used up takes a ticket, and asks for none while free ones are left.
// The level is checked here too, since the client's lock is only a cover over the button.
void TimeDungeons::Start(Player& player, PacketReader& request) {
    const int dungeon = request.ReadInt32();
    const bool byTicket = request.ReadInt32() != 0;
    if (dungeon < 0 || dungeon >= kDungeonCount || HasBuff(player, kDungeons[dungeon].buff)) return;
    if (player.character.level < kDungeons[dungeon].level) {
        return player.Send(Packet(G2C_MESSAGE).Int32(kTooLowText));
    }
    // A dungeon whose admission the buff table lacks is not open.
    if (!Table<XML_Buff_Table>().Find(kDungeons[dungeon].buff)) return;
    const auto rule = FindRow(Table<XML_GameData_Table>().Counters(), &TXGameTable::XML_GameData_etc_count_info::index,
                              kDungeons[dungeon].counter);
    const int freeStarts = rule ? rule->max_count : 0;
    int& used = player.character.records.Get<DailyCounts>().Use(kDungeons[dungeon].counter);
    if (used < freeStarts) {
        if (byTicket) return;
        ++used;
        SendCounter(player, dungeon);
    } else if (!byTicket || !Get<Inventory>().Take(player, kDungeons[dungeon].ticket, 1)) {
        return;
    }
    Get<Buffs>().Give(player, kDungeons[dungeon].buff);
    SendIn(player, dungeon);
}

void TimeDungeons::Enter(Player& player, PacketReader& request) {
    const int dungeon = request.ReadInt32();
    if (dungeon < 0 || dungeon >= kDungeonCount || !HasBuff(player, kDungeons[dungeon].buff)) return;
    SendIn(player, dungeon);
}

void TimeDungeons::SendCounter(Player& player, int dungeon) {
    Packet counter(G2C_ETC_COUNT);
    counter.Int32(ECP_UPDATE).Int32(kDungeons[dungeon].counter).Long(0);
    player.Send(counter.Int32(StartsUsed(player.character, dungeon)).Int32(0).Int32(0).Int32(0));
}

void TimeDungeons::SendIn(Player& player, int dungeon) {
    Get<Teleports>().Send(player, kDungeons[dungeon].teleport);
}

}  // namespace halcyra::sandbox
