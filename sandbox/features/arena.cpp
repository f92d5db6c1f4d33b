// The solo arena: ready-made opponents from the dummy table, the ranking, the entry and the result of a duel, and
// the tier reward; and the players who hold the honor tower's floors.
#include <algorithm>
#include <iterator>
#include <map>

#include "base/log.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_data_table.h"
#include "net/protocol/etc_protocol.h"
#include "sandbox/feature.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

using namespace TXGameTable;

constexpr int kArenaMap = 107;
constexpr int kArenaKind = 7;  // of the entry-count answers
constexpr int kStartingScore = 1000;
constexpr int kWinPoints = 30;
constexpr int kLossPoints = 10;
constexpr int kArenaBuffs = 5;

class Arena final : public Feature {
public:
    explicit Arena(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_ETC, ETCP_REQUEST_PLAYER_LIST_BY_PVP, &Arena::Opponents);
        On(C2G_ETC, ETCP_REQUEST_PLAYER_LIST_BY_INFINITY_HONOR, &Arena::HonorHolders);
        On(C2G_ETC, ETCP_PVP_REQUEST_RANKING_LIST, &Arena::Ranking);
        On(C2G_ETC, ETCP_DUNGEON_PVP_PLAY_START, &Arena::Enter);
        On(C2G_ETC, ETCP_DUNGEON_PVP_PLAY_END, &Arena::End);
        On(C2G_ETC, ETCP_PVP_REQUEST_RECEIVE_REWARD, &Arena::Reward);
    }

    void OnCreate(Character& character) override { character.standing.pvpScore = kStartingScore; }
    void OnStart(Player& player) override {
        // A character that has not fought yet stands where its starting score ranks it among the dummies.
        Standing& standing = player.character.standing;
        if (standing.pvpRank == 0) {
            standing.pvpRank = RankOf(standing.pvpScore);
            standing.pvpRankTotal = static_cast<int>(Dummies().size()) + 1;
        }
        SendStanding(player, ETCP_PVP_INFO);
    }

    // A duel left before its end is given up: it counts as lost, as the entry it took has been spent.
    void OnArrive(Player& player) override {
        const auto duel = openDuels_.find(player.character.pid);
        if (duel == openDuels_.end() || player.zone.map == kArenaMap) return;
        LogInfo("sandbox: the arena duel against {} was given up", duel->second);
        openDuels_.erase(duel);
        RecordLoss(player.character.standing);
        Rank(player.character.standing);
        SendStanding(player, ETCP_PVP_INFO);
    }

private:
    // The dummies that hold an arena rank; the others only hold the honor tower's lower floors.
    std::vector<XML_DummyPlayer> Dummies() const {
        std::vector<XML_DummyPlayer> ranked;
        std::ranges::copy_if(Table<XML_DummyPlayer_Table>().pvpdummy, std::back_inserter(ranked),
                             [](const XML_DummyPlayer& row) { return row.rank > 0; });
        return ranked;
    }

    // Everyone ranked: the dummies by their scores and the player among them.
    int RankOf(int score) const {
        return 1 +
               static_cast<int>(std::ranges::count_if(Dummies(), [&](const auto& row) { return row.score > score; }));
    }

    void Opponents(Player& player, PacketReader&) {
        Packet answer = Packet(G2C_ETC).Byte(ETCP_REQUEST_PLAYER_LIST_BY_PVP).Byte(Dummies().size());
        for (const XML_DummyPlayer& row : Dummies()) {
            answer.Int32(row.pid).String(row.name).Byte(static_cast<int>(row._class)).Byte(row.level);
            answer.Int32(row.combat_point).Int32(row.rank);
        }
        player.Send(answer);
    }

    // Everyone in the world, in the order they came; the client dresses them over the dummies' floors.
    void HonorHolders(Player& player, PacketReader&) {
        const std::vector<Player*> players = server.world.Players();
        Packet answer = Packet(G2C_ETC).Byte(ETCP_REQUEST_PLAYER_LIST_BY_INFINITY_HONOR).Byte(players.size());
        int rank = 1;
        for (const Player* each : players) {
            const Character& holder = each->character;
            answer.Int32(holder.pid).String(holder.name).Byte(holder.pcClass).Byte(holder.level);
            answer.Int32(Get<Attributes>().BattlePoint(each->stats)).Int32(rank++);
        }
        player.Send(answer);
    }

    void Ranking(Player& player, PacketReader& request) {
        request.ReadInt32();
        const Standing& standing = player.character.standing;
        const int ownRank = RankOf(standing.pvpScore);
        Packet answer = Packet(G2C_ETC).Byte(ETCP_PVP_REQUEST_RANKING_LIST).Byte(Dummies().size() + 1);
        for (const XML_DummyPlayer& row : Dummies()) {
            const int rank = RankOf(row.score) + (row.score < standing.pvpScore ? 1 : 0);
            answer.Int32(row.pid).String(row.name).Byte(static_cast<int>(row._class)).Byte(row.level);
            answer.Int32(row.combat_point).Int32(rank).Int32(row.score);
        }
        const Character& own = player.character;
        answer.Int32(own.pid).String(own.name).Byte(own.pcClass).Byte(own.level);
        answer.Int32(Get<Attributes>().BattlePoint(player.stats)).Int32(ownRank);
        answer.Int32(standing.pvpScore);
        player.Send(answer);
    }

    // The buffs ticked on the arena page, and an entry past the free ones, are paid in red diamonds here.
    void Enter(Player& player, PacketReader& request) {
        const int opponent = request.ReadInt32();
        request.ReadByte();  // the opponent's grade
        int price = 0;
        for (int box = 0; box < kArenaBuffs; ++box) {
            if (request.ReadByte() == 1) price += server.Constant("gct_pvp_dungeon_buff", 2 * box + 2);
        }
        const bool isPaid = request.ReadByte() == 1;
        int& used = player.character.standing.entries[Standing::Arena];
        if (isPaid) {
            price += server.Constant("gct_pvp_dungeon", 2);
        } else if (used >= server.Constant("gct_pvp_dungeon")) {
            LogWarning("sandbox: no arena entries left");
            return;
        }
        if (!Get<Inventory>().Take(player, kRedDiamond, price)) {
            LogWarning("sandbox: too few red diamonds for the duel");
            return;
        }
        if (!isPaid) ++used;
        openDuels_[player.character.pid] = opponent;
        player.Send(
            Packet(G2C_ETC).Byte(ETCP_UPDATE_DUNGEON_ENTRANCE_TIMES).Int32(player.oid).Byte(kArenaKind).Byte(used));
        player.Send(Packet(G2C_ETC).Byte(ETCP_DUNGEON_PVP_PLAY_START));
        Get<Teleports>().Send(player, kArenaMap);
    }

    void End(Player& player, PacketReader& request) {
        const bool won = request.ReadByte() == 1;
        const int secondsLeft = request.ReadInt32();
        const auto duel = openDuels_.find(player.character.pid);
        LogInfo("sandbox: the arena duel against {} was {}", duel != openDuels_.end() ? duel->second : 0,
                won ? "won" : "lost");
        if (duel != openDuels_.end()) openDuels_.erase(duel);
        Standing& standing = player.character.standing;
        if (won) {
            standing.pvpScore += kWinPoints + secondsLeft;
            standing.pvpDailyScore += kWinPoints + secondsLeft;
            ++standing.pvpWins;
            ++standing.pvpStreak;
        } else {
            RecordLoss(standing);
        }
        Rank(standing);
        Packet answer = Packet(G2C_ETC).Byte(ETCP_DUNGEON_PVP_PLAY_END).Byte(won ? 1 : 0);
        player.Send(WriteStanding(answer, standing));
    }

    void Reward(Player& player, PacketReader& request) {
        const int tier = request.ReadByte();
        Standing& standing = player.character.standing;
        if (tier != standing.pvpRewardTier || tier < 1) return;
        for (const auto& row : Table<XML_GameData_Table>().PvpTiers()) {
            if (row.tier != tier) continue;
            for (size_t k = 0; k < row.reward_item_index.size(); ++k) {
                if (row.reward_item_index[k] != 0)
                    Get<Inventory>().Give(player, row.reward_item_index[k], row.reward_item_num[k]);
            }
        }
        standing.pvpRewardTier = 0;
        player.Send(Packet(G2C_ETC).Byte(ETCP_PVP_REQUEST_RECEIVE_REWARD).Byte(tier));
        // The claimed tier is gone, so that the client tells a second claim there is nothing left.
        SendStanding(player, ETCP_PVP_INFO);
    }

    static void RecordLoss(Standing& standing) {
        standing.pvpScore = std::max(0, standing.pvpScore - kLossPoints);
        ++standing.pvpLosses;
        standing.pvpStreak = 0;
    }

    void Rank(Standing& standing) const {
        standing.pvpRank = RankOf(standing.pvpScore);
        standing.pvpRankTotal = static_cast<int>(Dummies().size()) + 1;
        standing.pvpRewardTier = standing.pvpRank <= 1 ? 1 : 5;
    }

    static Packet& WriteStanding(Packet& packet, const Standing& standing) {
        for (int value :
             {standing.pvpScore, standing.pvpDailyScore, standing.pvpRank, standing.pvpRankTotal, standing.pvpTier,
              standing.pvpWins, standing.pvpDraws, standing.pvpLosses, standing.pvpStreak, standing.pvpRewardTier}) {
            packet.Int32(value);
        }
        return packet;
    }

    void SendStanding(Player& player, ETC_PROTOCOL code) {
        Packet packet = Packet(G2C_ETC).Byte(code);
        player.Send(WriteStanding(packet, player.character.standing));
    }

    // The opponent of each player's duel that has been entered and not yet reported, by the player's id.
    std::map<int, int> openDuels_;
};

const Registration<Arena> kArena;

}  // namespace
}  // namespace halcyra::sandbox
