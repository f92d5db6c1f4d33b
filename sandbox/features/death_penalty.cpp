// The experience that a death costs, and the priest's services: buying it back and lifting a killer's penalty.
#include "data/tables/game_data_table.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/daily_counts.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

// The recovery type that pays in gold; any other type pays in red diamonds.
constexpr int kForGold = 0;
constexpr int kPkPenaltyBuff = 101002;
constexpr int kPkPriceColumn = 5;
// The counter of the recoveries for gold; once it is used up, a recovery costs red diamonds.
constexpr int kGoldRecoveryCounter = 1;
// Only the last death's loss can be bought back.
class DeathPenalty final : public Feature {
public:
    explicit DeathPenalty(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_ETC, ETCP_REQUEST_RECOVERY_DEC_EXP, &DeathPenalty::RecoverExp);
        On(C2G_ETC, ETCP_REQUEST_RECOVERY_CHAOTIC_PENALTY, &DeathPenalty::LiftPkPenalty);
    }

    // A client that comes back would otherwise count the uses from nothing again.
    void OnLoad(Player& player) override {
        // The day must turn before the count is read, or the client would be told of uses from an
        // earlier day.
        DailyCounts& counts = CountsOf(player);
        counts.TurnTo(server);
        if (const int used = counts.Used(kGoldRecoveryCounter); used > 0) SendCount(player, used);
    }

    void OnDeath(Actor& victim, Actor* /*killer*/) override {
        Player* player = victim.AsPlayer();
        if (!player) return;
        // The loss stops at the experience the character has: a level that takes 500 from one with
        // 300 costs 300. A death that costs nothing returns before SetLoss, so an earlier loss can
        // still be bought back.
        const int lost = std::min(LevelOf(*player).exp_dec, player->character.exp);
        if (lost == 0) return;
        Get<Attributes>().GiveExp(*player, -lost);
        SetLoss(*player, lost);
    }

private:
    // The character's level must have a row in the table, as the result is used unchecked.
    const XML_GameData_level_exp& LevelOf(const Player& player) const {
        return *Table<XML_GameData_Table>().FindLevel(player.character.level);
    }

    // Sends the total of uses so far, not the change.
    static void SendCount(Player& player, int used) {
        Packet counter(G2C_ETC_COUNT);
        counter.Int32(ECP_UPDATE).Int32(kGoldRecoveryCounter).Long(0);
        player.Send(counter.Int32(used).Int32(0).Int32(0).Int32(0));
    }

    // Keeps the stored loss and the client's in step; an amount of 0 means that nothing is left to
    // recover.
    static void SetLoss(Player& player, int amount) {
        player.character.standing.lostExp = amount;
        player.Send(Packet(G2C_ETC).Byte(ETCP_UPDATE_DEC_EXP).Int32(player.oid).Int32(amount));
    }

    static DailyCounts& CountsOf(Player& player) { return player.character.records.Get<DailyCounts>(); }

    int GoldRecoveries() const {
        const auto rule = FindRow(Table<XML_GameData_Table>().Counters(),
                                  &TXGameTable::XML_GameData_etc_count_info::index, kGoldRecoveryCounter);
        // Without a rule the limit is 0, which leaves only the recovery for red diamonds.
        return rule ? rule->max_count : 0;
    }

    void RecoverExp(Player& player, PacketReader& request) {
        const int type = request.ReadInt32();
        const int lost = player.character.standing.lostExp;
        // The price follows the level at the time of the request, not at the time of the death.
        const XML_GameData_level_exp& level = LevelOf(player);
        const bool forGold = type == kForGold;
        // A reference into the character's counters, so nothing may add another counter before the
        // increment below.
        int& used = CountsOf(player).Use(kGoldRecoveryCounter);
        if (lost == 0 || (forGold && used >= GoldRecoveries())) return;
        const int price = forGold ? level.gold_cost_by_exp_recovery : level.dia_cost_by_exp_recovery;
        // Payment comes before any change, so a player who can't pay keeps both the loss and the
        // use.
        if (!Get<Inventory>().Take(player, forGold ? kGold : kRedDiamond, price)) return;
        Get<Attributes>().GiveExp(player, lost);
        if (forGold) SendCount(player, ++used);
        player.Send(Packet(G2C_ETC).Byte(ETCP_REQUEST_RECOVERY_DEC_EXP).Int32(type));
        // Clears the loss, so that it can't be recovered a second time.
        SetLoss(player, 0);
    }

    void LiftPkPenalty(Player& player, PacketReader& request) {
        const int type = request.ReadInt32();
        const auto penalty = std::ranges::find(player.buffs, kPkPenaltyBuff, &Buff::index);
        if (penalty == player.buffs.end()) return;
        // Copied now, because the iterator no longer holds once Remove has taken the buff out, and
        // the answer still needs the level.
        const int level = penalty->level;
        // The price grows with the level of the penalty: at 50 diamonds a level, level 3 costs
        // 150.
        if (!Get<Inventory>().Take(player, kRedDiamond, level * server.Constant("gct_general_5", kPkPriceColumn)))
            return;
        Get<Buffs>().Remove(player, kPkPenaltyBuff);
        player.Send(Packet(G2C_ETC).Byte(ETCP_REQUEST_RECOVERY_CHAOTIC_PENALTY).Int32(type).Int32(level));
    }
};

const Registration<DeathPenalty> kDeathPenalty;

}  // namespace
}  // namespace halcyra::sandbox
