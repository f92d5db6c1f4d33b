#include "sandbox/features/dungeons.h"

#include "base/log.h"
#include "data/tables/game_data_table.h"
#include "data/tables/map_tables.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/item_codes.h"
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
    Standing::Entry entry;
};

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

class DungeonRules {
public:
    DungeonRules(Dungeons& owner, GameServer& server) : owner_(owner), server_(server) {}

    void Enter(Player& player, PacketReader& request, const Mode& mode) {
        if (mode.kind == Kind::Day) request.ReadByte();
        const int level = mode.kind == Kind::InfinityTower || mode.kind == Kind::HonorTower ? request.ReadInt32()
                                                                                            : request.ReadByte();
        int& used = player.character.standing.entries[mode.entry];
        if (used >= server_.Constant(mode.constant)) {
            LogWarning("sandbox: no entries left for dungeon kind {}", static_cast<int>(mode.kind));
            return;
        }
        ++used;
        SendCount(player, mode);
        Packet start = Packet(G2C_ETC).Byte(mode.start);
        if (mode.kind == Kind::Gold || mode.kind == Kind::Exp) start.Byte(level);
        if (mode.kind == Kind::Day) start.Byte(0).Byte(level);
        if (mode.kind == Kind::InfinityTower || mode.kind == Kind::HonorTower) start.Int32(level);
        player.Send(start);
        server_.Get<Teleports>().Send(player, mode.map);
    }

    void End(Player& player, PacketReader& request, const Mode& mode) {
        Dungeons::Report report{.code = mode.end};
        switch (mode.kind) {
            case Kind::Gold:
                report.level = request.ReadByte();
                report.cleared = request.ReadByte() == 1;
                report.seconds = request.ReadInt32();
                request.Skip(12);
                report.amount = request.ReadInt32();
                server_.Get<Inventory>().Give(player, kGold, report.amount, DLL_ITEM_MONEY_GOLD_DUNGEON);
                break;
            case Kind::Exp:
                report.level = request.ReadByte();
                report.cleared = request.ReadByte() == 1;
                report.seconds = request.ReadInt32();
                request.ReadInt32();
                report.amount = request.ReadInt32();
                server_.Get<Attributes>().GiveExp(player, report.amount);
                break;
            case Kind::Day:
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
                if (report.cleared) RaiseFloor(player, mode.kind, report.level);
                break;
            default:
                report.level = request.ReadByte();
                report.cleared = request.ReadByte() == 1;
                report.seconds = request.ReadInt32();
                break;
        }
        owner_.reports.push_back(report);
        player.Send(Packet(G2C_ETC).Byte(mode.end));
    }

    // Out of a map that the client plays by itself, the guild's copy of a guild raid or the siege map.
    void Leave(Player& player) {
        const auto map = server_.Table<XML_Map_Table>().Find(player.zone.map);
        const bool isGuildRaid = map && map->map_sub_type == "mst_guild_raid_dungeon";
        const bool isSiege = server_.Get<Castles>().IsSiegeMap(player.zone.map);
        if (server_.IsSinglePlay(player.zone) || isGuildRaid || isSiege) server_.Get<Teleports>().SendBack(player);
    }

    void Reset(Player& player, PacketReader& request) {
        const int kind = request.ReadByte();
        for (const Mode& mode : kModes) {
            if (static_cast<int>(mode.kind) != kind || kind > static_cast<int>(Kind::Equip)) continue;
            Standing& standing = player.character.standing;
            standing.entries[mode.entry] = 0;
            const int resets = ++standing.entries[mode.entry + 1];
            SendCount(player, mode);
            player.Send(
                Packet(G2C_ETC).Byte(ETCP_UPDATE_DUNGEON_ENTRANCE_INIT).Int32(player.oid).Byte(kind).Byte(resets));
        }
    }

    void MopUp(Player& player, PacketReader& request) {
        const int floor = request.ReadInt32();
        if (floor < 1 || floor >= player.character.standing.infinityTowerFloor) return;
        for (const auto& row : server_.Table<XML_GameData_Table>().InfinityTowerFloors()) {
            if (row.index != floor) continue;
            server_.Get<Inventory>().Give(player, row.mopup_item_index_1, row.mopup_item_num_1);
            player.Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_INFINITY_TOWER_MOP_UP).Int32(floor));
        }
    }

private:
    static void SendCount(Player& player, const Mode& mode) {
        const int used = player.character.standing.entries[mode.entry];
        player.Send(Packet(G2C_ETC)
                        .Byte(ETCP_UPDATE_DUNGEON_ENTRANCE_TIMES)
                        .Int32(player.oid)
                        .Byte(static_cast<int>(mode.kind))
                        .Byte(used));
    }

    // A cleared floor opens the next, up to the top floor.
    void RaiseFloor(Player& player, Kind kind, int floor) const {
        Standing& standing = player.character.standing;
        int& reached = kind == Kind::InfinityTower ? standing.infinityTowerFloor : standing.honorTowerFloor;
        const auto& table = server_.Table<XML_GameData_Table>();
        const int top = static_cast<int>(kind == Kind::InfinityTower ? table.InfinityTowerFloors().size()
                                                                     : table.HonorTowerFloors().size());
        if (floor < reached || floor >= top) return;
        reached = floor + 1;
        const auto code =
            kind == Kind::InfinityTower ? ETCP_UPDATE_INFINITY_TOWER_FLOOR : ETCP_UPDATE_INFINITY_HONOR_FLOOR;
        player.Send(Packet(G2C_ETC).Byte(code).Int32(reached));
    }

    Dungeons& owner_;
    GameServer& server_;
};

}  // namespace

Dungeons::Dungeons(GameServer& gameServer) : Feature(gameServer) {
    static_assert(Standing::GoldResets == Standing::Gold + 1 && Standing::EquipResets == Standing::Equip + 1);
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
    character.standing.infinityTowerFloor = 1;
    character.standing.honorTowerFloor = 1;
}

}  // namespace halcyra::sandbox
