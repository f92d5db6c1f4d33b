/*
 * Runs the single-player dungeon modes over C2G_ETC sub-codes, with one row of kModes describing
 * each mode. The constructor binds every row's start and end code to one shared DungeonRules,
 * whose runs_ map links the two halves of a run. Enter checks the daily count and records kind and
 * level under the character's pid. End parses the report, takes that record out and pays from the
 * game data tables by the recorded level. Counts and tower floors live in the character's
 * Standing, while open runs exist only in memory, so a report needs an Enter before it in the same
 * server process.
 */
#include "sandbox/features/dungeons.h"

#include <algorithm>
#include <map>

#include "base/log.h"
#include "data/tables/game_data_table.h"
#include "data/tables/map_tables.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/item_codes.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/castles.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

const Registration<Dungeons> kDungeons;

// The kinds of the entry-count answers.
enum class Kind { Gold, Exp, Day, Equip, Raid, InfinityTower, HonorTower, Arena, Shadow, Elite };

// What the server knows of each mode.
struct Mode {
    Kind kind;
    ETC_PROTOCOL start;
    ETC_PROTOCOL end;
    int map;
    const char* constant;  // its first column is the number of entries a day
    // Index into Standing::entries, where the entries used today are counted.
    Standing::Entry entry;
};

// The routes capture references to these rows, which works because the array lives as long as the
// program.
constexpr Mode kModes[] = {
    {Kind::Gold, ETCP_DUNGEON_GOLD_PLAY_START, ETCP_DUNGEON_GOLD_PLAY_END, 101, "gct_gold_dungeon", Standing::Gold},
    {Kind::Exp, ETCP_DUNGEON_EXP_PLAY_START, ETCP_DUNGEON_EXP_PLAY_END, 102, "gct_exp_dungeon", Standing::Exp},
    {Kind::Day, ETCP_DUNGEON_DAY_PLAY_START, ETCP_DUNGEON_DAY_PLAY_END, 103, "gct_day_dungeon", Standing::Day},
    {Kind::Equip, ETCP_DUNGEON_EQUIP_PLAY_START, ETCP_DUNGEON_EQUIP_PLAY_END, 110, "gct_equip_dungeon",
     Standing::Equip},
    {Kind::InfinityTower, ETCP_DUNGEON_INFINITY_TOWER_PLAY_START, ETCP_DUNGEON_INFINITY_TOWER_PLAY_END, 105,
     "gct_infinitytower_dungeon", Standing::InfinityTower},
    {Kind::HonorTower, ETCP_DUNGEON_INFINITY_HONOR_PLAY_START, ETCP_DUNGEON_INFINITY_HONOR_PLAY_END, 106,
     "gct_infinity_honor_dungeon", Standing::HonorTower},
    {Kind::Shadow, ETCP_DUNGEON_SHADOW_PLAY_START, ETCP_DUNGEON_SHADOW_PLAY_END, 109, "gct_shadow_dungeon",
     Standing::Shadow},
    {Kind::Elite, ETCP_DUNGEON_ELITE_PLAY_START, ETCP_DUNGEON_ELITE_PLAY_END, 108, "gct_elite_dungeon",
     Standing::Elite},
};

// The highest floor of each tower whose first clear has been paid.
struct TowerClears {
    // Zero means that no floor has been paid yet, as floors count from 1.
    int infinityTower = 0;
    int honorTower = 0;

    static void Describe(Type<TowerClears>& type) {
        type.Field("infinityTower", &TowerClears::infinityTower);
        type.Field("honorTower", &TowerClears::honorTower);
    }
};

// The item pairs of a row, without the empty ones.
template <class Row>
std::vector<std::pair<int, int>> ItemsOf(const Row& row) {
    // An item and its count sit at the same position of two parallel columns, and index 0 marks an
    // empty slot. Indexes {501, 0, 502} with counts {2, 0, 1} give (501, 2) and (502, 1).
    std::vector<std::pair<int, int>> items;
    for (size_t i = 0; i < row.reward_item_index.size(); ++i) {
        if (row.reward_item_index[i] != 0) items.emplace_back(row.reward_item_index[i], row.reward_item_num[i]);
    }
    return items;
}

// The first row whose column holds the level, which the rows count from 1.
template <class Rows, class Column>
auto RowAt(const Rows& rows, Column column, int level) -> decltype(&rows.front()) {
    // Levels run from 0 and the column from 1, so level 0 finds the row that holds 1 and level 2
    // the row that holds 3. The column is a pointer to member, used as the projection of the
    // search.
    const auto found = std::ranges::find(rows, level + 1, column);
    // The pointer leads into the table itself, not to a copy. A level without a row gives null,
    // which callers must test before they read a reward.
    return found == rows.end() ? nullptr : &*found;
}

// The state and rules behind the routes. A single instance serves all modes, so runs_ holds at
// most one open run per character, whatever its kind.
class DungeonRules {
public:
    DungeonRules(Dungeons& owner, GameServer& server) : owner_(owner), server_(server) {}

    // Spends an entry, opens the run and moves the player to the mode's map. The entry is used up
    // here and not at the report, so a run that is left or failed still counts.
    void Enter(Player& player, PacketReader& request, const Mode& mode) {
        // The day dungeon's request has one more byte before the level; it must be consumed or the
        // level would be read from the wrong place.
        if (mode.kind == Kind::Day) request.ReadByte();
        // Tower floors travel as four bytes, the levels of the other modes as one.
        const int level = mode.kind == Kind::InfinityTower || mode.kind == Kind::HonorTower ? request.ReadInt32()
                                                                                            : request.ReadByte();
        // A reference into the character's standing, so the increment below is what SendCount then
        // reads and reports.
        int& used = player.character.standing.entries[mode.entry];
        // With a limit of 3, used values 0, 1 and 2 let the player in and 3 is refused. A refusal
        // is only logged: no packet goes out and the player stays on the current map.
        if (used >= server_.Constant(mode.constant)) {
            LogWarning("sandbox: no entries left for dungeon kind {}", static_cast<int>(mode.kind));
            return;
        }
        ++used;
        // Assignment replaces an earlier run that was never reported, so that one can no longer
        // pay.
        runs_[player.character.pid] = {.kind = mode.kind, .level = level};
        SendCount(player, mode);
        Packet start = Packet(G2C_ETC).Byte(mode.start);
        // The answer's layout depends on the mode: a level byte for gold and experience, a zero
        // byte and the level for the day dungeon, a four-byte floor for the towers. Equip, shadow
        // and elite get the bare sub-code.
        if (mode.kind == Kind::Gold || mode.kind == Kind::Exp) start.Byte(level);
        if (mode.kind == Kind::Day) start.Byte(0).Byte(level);
        if (mode.kind == Kind::InfinityTower || mode.kind == Kind::HonorTower) start.Int32(level);
        player.Send(start);
        server_.Get<Teleports>().Send(player, mode.map);
    }

    // The run's pay is the server's: the rows of the level that the player entered, which are the rows that the entry
    // screen shows. A report pays once, and only for the run entered; a second report of it pays nothing.
    void End(Player& player, PacketReader& request, const Mode& mode) {
        // The report keeps what the client claims, including level and amount. Pay takes only
        // cleared and seconds from it, and gets the level from the stored run.
        Dungeons::Report report{.code = mode.end};
        int kills = 0;
        // Each case reads the fields in the order of that mode's packet, so these reads cannot be
        // regrouped or swapped.
        switch (mode.kind) {
            case Kind::Gold:
                report.level = request.ReadByte();
                report.cleared = request.ReadByte() == 1;
                report.seconds = request.ReadInt32();
                // The amount follows twelve bytes that are not used here; without the skip it
                // would be read from their first four.
                request.Skip(12);
                report.amount = request.ReadInt32();
                break;
            case Kind::Exp:
                report.level = request.ReadByte();
                report.cleared = request.ReadByte() == 1;
                report.seconds = request.ReadInt32();
                // Kills come before the amount, and only this mode sets them; elsewhere they stay
                // 0.
                kills = request.ReadInt32();
                report.amount = request.ReadInt32();
                break;
            case Kind::Day:
                // As in the day dungeon's start request, one byte precedes the level.
                request.ReadByte();
                report.level = request.ReadByte();
                report.cleared = request.ReadByte() == 1;
                report.seconds = request.ReadInt32();
                break;
            case Kind::InfinityTower:
            case Kind::HonorTower:
                report.level = request.ReadInt32();
                report.cleared = request.ReadByte() == 1;
                report.seconds = request.ReadInt32();
                break;
            default:
                report.level = request.ReadByte();
                report.cleared = request.ReadByte() == 1;
                report.seconds = request.ReadInt32();
                break;
        }
        const auto run = runs_.find(player.character.pid);
        // The kind must match too, so a gold run cannot be settled by an elite report. On a
        // mismatch the open run stays and can still be reported under its own code.
        if (run != runs_.end() && run->second.kind == mode.kind) {
            // Copied before the erase, which invalidates the iterator. Erasing before Pay is what
            // makes a repeated report find nothing.
            const int level = run->second.level;
            runs_.erase(run);
            Pay(player, mode.kind, level, report, kills);
        } else {
            LogWarning("sandbox: a report of dungeon kind {} without its run pays nothing",
                       static_cast<int>(mode.kind));
        }
        // Unpaid reports are recorded and answered as well, so the client gets its end code in
        // either case, after any packets of the payout.
        owner_.reports.push_back(report);
        player.Send(Packet(G2C_ETC).Byte(mode.end));
    }

    // Out of a map that the client plays by itself, the guild's copy of a guild raid or the siege map.
    void Leave(Player& player) {
        // The run is dropped whatever the map, so a report that arrives after leaving pays
        // nothing.
        runs_.erase(player.character.pid);
        const auto map = server_.Table<XML_Map_Table>().Find(player.zone.map);
        // A map that the table does not know counts as no guild raid.
        const bool isGuildRaid = map && map->map_sub_type == "mst_guild_raid_dungeon";
        const bool isSiege = server_.Get<Castles>().IsSiegeMap(player.zone.map);
        if (server_.IsSinglePlay(player.zone) || isGuildRaid || isSiege) server_.Get<Teleports>().SendBack(player);
    }

    // Sets the used entries of one kind back to 0 and counts the reset. Only the kinds up to Equip
    // can be reset; for a higher number no row passes the test, and nothing is changed or sent.
    void Reset(Player& player, PacketReader& request) {
        const int kind = request.ReadByte();
        for (const Mode& mode : kModes) {
            if (static_cast<int>(mode.kind) != kind || kind > static_cast<int>(Kind::Equip)) continue;
            Standing& standing = player.character.standing;
            standing.entries[mode.entry] = 0;
            // The slot right after a kind's entry count holds its number of resets. The
            // static_assert in the constructor guards this layout for Gold and Equip.
            const int resets = ++standing.entries[mode.entry + 1];
            SendCount(player, mode);
            player.Send(
                Packet(G2C_ETC).Byte(ETCP_UPDATE_DUNGEON_ENTRANCE_INIT).Int32(player.oid).Byte(kind).Byte(resets));
        }
    }

    // Gives the mop-up item of an infinity tower floor that is already cleared.
    void MopUp(Player& player, PacketReader& request) {
        const int floor = request.ReadInt32();
        // The standing holds the floor to enter next, so cleared floors are those below it: with 5
        // stored, floors 1 to 4 pass and 5 is refused.
        if (floor < 1 || floor >= player.character.standing.infinityTowerFloor) return;
        for (const auto& row : server_.Table<XML_GameData_Table>().InfinityTowerFloors()) {
            if (row.index != floor) continue;
            server_.Get<Inventory>().Give(player, row.mopup_item_index_1, row.mopup_item_num_1);
            player.Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_INFINITY_TOWER_MOP_UP).Int32(floor));
        }
    }

private:
    struct Run {
        Kind kind;
        // The two bases differ in use: RowAt adds 1 to a level, while ClearFloor compares a floor
        // with the row index as it is.
        int level;  // from 0, or the tower floor
    };

    // Gold and experience come of a failed run too; items only of a cleared one.
    void Pay(Player& player, Kind kind, int level, const Dungeons::Report& report, int kills) {
        const auto& table = server_.Table<XML_GameData_Table>();
        Inventory& inventory = server_.Get<Inventory>();
        // The cause goes along with each item, so that one helper serves modes that book their
        // rewards under different causes.
        const auto give = [&](const std::vector<std::pair<int, int>>& items, DB_LLOG cause) {
            for (const auto& [index, count] : items) inventory.Give(player, index, count, cause);
        };
        using Gold = TXGameTable::XML_GameData_gold_dungeonData;
        using Exp = TXGameTable::XML_GameData_exp_dungeonData;
        using Day = TXGameTable::XML_GameData_day_dungeonData;
        using Items = TXGameTable::XML_GameData_reward_dungeon;
        switch (kind) {
            case Kind::Gold:
                if (const Gold* row = RowAt(table.GoldDungeons(), &Gold::difficulty, level)) {
                    // The parts add up. With 1000 default, 500 clear and 200 bonus gold, a failed
                    // run pays 1000, a slow clear 1500, and a clear within the bonus time, its
                    // last second included, 1700.
                    int gold = row->reward_default_gold;
                    if (report.cleared) gold += row->reward_clear_gold;
                    if (report.cleared && report.seconds <= row->bonus_clear_time) gold += row->bonus_clear_gold;
                    inventory.Give(player, kGold, gold, DLL_ITEM_MONEY_GOLD_DUNGEON);
                }
                break;
            case Kind::Exp:
                if (const Exp* row = RowAt(table.ExpDungeons(), &Exp::difficulty, level)) {
                    // The product is taken in 64 bits because the client names the kills:
                    // 3,000,000 kills at 1,000 each make 3,000,000,000, more than an int holds. A
                    // negative count becomes 0, and the row's max_exp caps the result before it is
                    // narrowed to int.
                    const int64_t exp = static_cast<int64_t>(std::max(kills, 0)) * row->monster_exp;
                    server_.Get<Attributes>().GiveExp(player, static_cast<int>(std::min<int64_t>(exp, row->max_exp)));
                }
                // The only run whose report counts its kills: they go to the event missions of any monster, as the
                // rank of each is not told.
                if (kills > 0)
                    CountEventMissions(server_, player, TXGameTable::ACHIEVEMENT_TYPE::NPC_ALL_KILL, 0, kills);
                break;
            case Kind::Day: {
                // This break leaves the switch, so a failed day run pays nothing at all.
                if (!report.cleared) break;
                const int day = static_cast<int>(server_.Now().DayOfWeek());
                // Rows are keyed by weekday and difficulty together, so RowAt does not fit. The
                // weekday is that of the report, not of the entry, and only the first matching row
                // pays.
                for (const Day& row : table.DayDungeons()) {
                    if (row.day != day || row.difficulty != level + 1) continue;
                    give(ItemsOf(row), DLL_ITEM_DAY_DUNGEON_REWARD);
                    if (row.reward_gold > 0) inventory.Give(player, kGold, row.reward_gold, DLL_ITEM_MONEY_DAY_DUNGEON);
                    if (row.reward_exp > 0) server_.Get<Attributes>().GiveExp(player, row.reward_exp);
                    break;
                }
                break;
            }
            case Kind::Equip:
                // Equip and shadow rows are found by index, elite rows by difficulty; all three
                // count from 1.
                if (const Items* row = RowAt(table.EquipDungeons(), &Items::index, level); row && report.cleared)
                    give(ItemsOf(*row), DLL_ITEM_MONEY_EQUIP_DUNGEON);
                break;
            case Kind::Elite:
                if (const Items* row = RowAt(table.EliteDungeons(), &Items::difficulty, level); row && report.cleared)
                    give(ItemsOf(*row), DLL_ITEM_INSERT);
                break;
            case Kind::Shadow:
                if (const Items* row = RowAt(table.ShadowDungeons(), &Items::index, level); row && report.cleared)
                    give(ItemsOf(*row), DLL_ITEM_INSERT);
                break;
            case Kind::InfinityTower:
            case Kind::HonorTower:
                if (report.cleared) ClearFloor(player, kind, level);
                break;
            // Reached by Raid and Arena alone, which no row of kModes carries, so no run of them
            // is ever opened.
            default: break;
        }
    }

    // The first clear of a floor pays its clear item, and opens the next floor.
    void ClearFloor(Player& player, Kind kind, int floor) {
        const auto& table = server_.Table<XML_GameData_Table>();
        TowerClears& clears = player.character.records.Get<TowerClears>();
        // A reference into the stored record, so that setting it in the lambda below keeps the
        // payment on the character.
        int& paid = kind == Kind::InfinityTower ? clears.infinityTower : clears.honorTower;
        // Generic, so that it takes the rows of either tower.
        const auto pay = [&](const auto& rows) {
            const auto row = std::ranges::find(rows, floor, [](const auto& each) { return each.index; });
            // A floor at or below the highest paid one pays nothing: after floor 7 was paid,
            // clearing 7 or 3 again gives no item. The return leaves only the lambda, and
            // RaiseFloor still runs.
            if (row == rows.end() || floor <= paid) return;
            // Marked even when the row has no clear item.
            paid = floor;
            if (row->clear_item_index_1 != 0)
                server_.Get<Inventory>().Give(player, row->clear_item_index_1, row->clear_item_num_1);
        };
        if (kind == Kind::InfinityTower) {
            pay(table.InfinityTowerFloors());
        } else {
            pay(table.HonorTowerFloors());
        }
        RaiseFloor(player, kind, floor);
    }

    // Sends the stored count, so it must come after the change that it reports.
    static void SendCount(Player& player, const Mode& mode) {
        const int used = player.character.standing.entries[mode.entry];
        player.Send(Packet(G2C_ETC)
                        .Byte(ETCP_UPDATE_DUNGEON_ENTRANCE_TIMES)
                        .Int32(player.oid)
                        .Byte(static_cast<int>(mode.kind))
                        .Byte(used));
    }

    // A cleared floor opens the next. The floor reached is the one to enter next and every floor below it counts as
    // cleared, so the top floor's clear raises it past the top: nothing is left to enter, and the top floor reads as
    // cleared.
    void RaiseFloor(Player& player, Kind kind, int floor) const {
        Standing& standing = player.character.standing;
        int& reached = kind == Kind::InfinityTower ? standing.infinityTowerFloor : standing.honorTowerFloor;
        const auto& table = server_.Table<XML_GameData_Table>();
        // The number of rows stands for the top floor, which holds while floors are numbered from
        // 1 without gaps.
        const int top = static_cast<int>(kind == Kind::InfinityTower ? table.InfinityTowerFloors().size()
                                                                     : table.HonorTowerFloors().size());
        // Repeating a lower floor must not take progress back. With 5 reached, clearing 3 changes
        // nothing and clearing 5 makes it 6; in a tower of 100 floors, clearing 100 makes it 101.
        if (floor < reached || floor > top) return;
        reached = floor + 1;
        const auto code =
            kind == Kind::InfinityTower ? ETCP_UPDATE_INFINITY_TOWER_FLOOR : ETCP_UPDATE_INFINITY_HONOR_FLOOR;
        player.Send(Packet(G2C_ETC).Byte(code).Int32(reached));
    }

    Dungeons& owner_;
    GameServer& server_;
    // By character.
    std::map<int, Run> runs_;
};

}  // namespace

Dungeons::Dungeons(GameServer& gameServer) : Feature(gameServer) {
    // Reset finds a kind's reset counter at its entry slot plus one, so reordering these members
    // of Standing has to fail the build.
    static_assert(Standing::GoldResets == Standing::Gold + 1 && Standing::EquipResets == Standing::Equip + 1);
    // Each handler holds a copy of this pointer, which keeps the rules and their open runs alive
    // for as long as a route exists.
    auto rules = std::make_shared<DungeonRules>(*this, gameServer);
    for (const Mode& mode : kModes) {
        server.Route(C2G_ETC, mode.start,
                     [rules, &mode](Player& player, PacketReader& request) { rules->Enter(player, request, mode); });
        server.Route(C2G_ETC, mode.end,
                     [rules, &mode](Player& player, PacketReader& request) { rules->End(player, request, mode); });
    }
    server.Route(C2G_ETC, ETCP_DUNGEON_PLAY_EXIT, [rules](Player& player, PacketReader&) { rules->Leave(player); });
    server.Route(C2G_ETC, ETCP_UPDATE_DUNGEON_ENTRANCE_INIT,
                 [rules](Player& player, PacketReader& request) { rules->Reset(player, request); });
    server.Route(C2G_ETC, ETCP_DUNGEON_INFINITY_TOWER_MOP_UP,
                 [rules](Player& player, PacketReader& request) { rules->MopUp(player, request); });
}

void Dungeons::OnCreate(Character& character) {
    // One means that nothing is cleared yet, since only floors below the stored one count as
    // cleared. A stored 0 would differ from the first floor that MopUp accepts.
    character.standing.infinityTowerFloor = 1;
    character.standing.honorTowerFloor = 1;
}

void Dungeons::OnLoad(Player& player) {
    Standing& standing = player.character.standing;
    // The date as text is compared for equality only, so any other day, even an earlier one,
    // starts the counts afresh.
    const std::string today = server.Now().ToString("yyyy-MM-dd");
    if (standing.entriesDay == today) return;
    // Reset counters share this array with the entry counts, so one fill clears both. The day is
    // stored along with it; otherwise each later load would clear the counts again.
    standing.entries.fill(0);
    standing.entriesDay = today;
}

}  // namespace halcyra::sandbox
