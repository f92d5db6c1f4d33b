// The experience that a death costs, and the priest's services: buying it back and lifting a killer's penalty.
#include "data/tables/game_data_table.h"
#include "net/protocol/etc_protocol.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

constexpr int kForGold = 0;
constexpr int kPkPenaltyBuff = 101002;
constexpr int kPkPriceColumn = 5;

// Only the last death's loss can be bought back.
class DeathPenalty final : public Feature {
public:
    explicit DeathPenalty(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_ETC, ETCP_REQUEST_RECOVERY_DEC_EXP, &DeathPenalty::RecoverExp);
        On(C2G_ETC, ETCP_REQUEST_RECOVERY_CHAOTIC_PENALTY, &DeathPenalty::LiftPkPenalty);
    }

    void OnDeath(Actor& victim, Actor* /*killer*/) override {
        Player* player = victim.AsPlayer();
        if (!player) return;
        const int lost = std::min(LevelOf(*player).exp_dec, player->character.exp);
        if (lost == 0) return;
        Get<Attributes>().GiveExp(*player, -lost);
        SetLoss(*player, lost);
    }

private:
    const XML_GameData_level_exp& LevelOf(const Player& player) const {
        return *Table<XML_GameData_Table>().FindLevel(player.character.level);
    }

    static void SetLoss(Player& player, int amount) {
        player.character.standing.lostExp = amount;
        player.Send(Packet(G2C_ETC).Byte(ETCP_UPDATE_DEC_EXP).Int32(player.oid).Int32(amount));
    }

    void RecoverExp(Player& player, PacketReader& request) {
        const int type = request.ReadInt32();
        const int lost = player.character.standing.lostExp;
        const XML_GameData_level_exp& level = LevelOf(player);
        const int price = type == kForGold ? level.gold_cost_by_exp_recovery : level.dia_cost_by_exp_recovery;
        if (lost == 0 || !Get<Inventory>().Take(player, type == kForGold ? kGold : kRedDiamond, price)) return;
        Get<Attributes>().GiveExp(player, lost);
        player.Send(Packet(G2C_ETC).Byte(ETCP_REQUEST_RECOVERY_DEC_EXP).Int32(type));
        SetLoss(player, 0);
    }

    void LiftPkPenalty(Player& player, PacketReader& request) {
        const int type = request.ReadInt32();
        const auto penalty = std::ranges::find(player.buffs, kPkPenaltyBuff, &Buff::index);
        if (penalty == player.buffs.end()) return;
        const int level = penalty->level;
        if (!Get<Inventory>().Take(player, kRedDiamond, level * server.Constant("gct_general_5", kPkPriceColumn)))
            return;
        Get<Buffs>().Remove(player, kPkPenaltyBuff);
        player.Send(Packet(G2C_ETC).Byte(ETCP_REQUEST_RECOVERY_CHAOTIC_PENALTY).Int32(type).Int32(level));
    }
};

const Registration<DeathPenalty> kDeathPenalty;

}  // namespace
}  // namespace halcyra::sandbox
