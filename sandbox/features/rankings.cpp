// The rankings of the ranking window: players by level and by battle points, drawn from a fixed field of rivals and
// the player, with equal values sharing a rank. The player's row bears his guild once he is a member, not while he
// only applies. The arena's ranking is the arena's.
#include <algorithm>
#include <vector>

#include "net/protocol/etc_protocol.h"
#include "net/protocol/feature_codes.h"
#include "sandbox/feature.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/rivals.h"

namespace halcyra::sandbox {
namespace {

struct Entry {
    int pid;
    std::string name;
    int pcClass;
    int level;
    int power;
    std::string guild;
    int gid = 0;
    int guildRank = 0;
    int guildMark = 0;
};

class Rankings final : public Feature {
public:
    explicit Rankings(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_ETC, ETCP_REQUEST_RANKING_BY_PC_LEVEL_2, &Rankings::ByLevel);
        On(C2G_ETC, ETCP_REQUEST_RANKING_BY_PC_COMBAT_POINT_2, &Rankings::ByPower);
    }

private:
    std::vector<Entry> Field(const Player& player) const {
        std::vector<Entry> entries;
        for (const Rival& rival : kRivals) {
            const RivalGuild& guild = *rival.guild;
            // The realm's records of the guild and of its members, once it has them, give their ids.
            GuildEntry* founded = guild.gid != 0 ? Get<Guilds>().Find(guild.name) : nullptr;
            const Character* character = founded ? server.roster.Find(rival.name) : nullptr;
            const bool isMember = character && founded->Member(character->pid);
            entries.push_back({isMember ? character->pid : rival.pid, rival.name, rival.pcClass, rival.level,
                               rival.power, guild.name, founded ? founded->gid : guild.gid,
                               guild.gid != 0 ? GR_KNIGHT : GR_NONE, guild.mark});
        }
        const Character& own = player.character;
        Entry& mine = entries.emplace_back(Entry{.pid = own.pid,
                                                 .name = own.name,
                                                 .pcClass = own.pcClass,
                                                 .level = own.level,
                                                 .power = Get<Attributes>().BattlePoint(player.stats)});
        const Standing& standing = own.standing;
        if (standing.guildId != 0 && standing.guildRank > GR_JOIN_REQUEST) {
            mine.guild = standing.guildName;
            mine.gid = standing.guildId;
            mine.guildRank = standing.guildRank;
            mine.guildMark = standing.guildMark;
        }
        return entries;
    }

    void ByLevel(Player& player, PacketReader&) { Send(player, ETCP_REQUEST_RANKING_BY_PC_LEVEL_2, &Entry::level); }
    void ByPower(Player& player, PacketReader&) {
        Send(player, ETCP_REQUEST_RANKING_BY_PC_COMBAT_POINT_2, &Entry::power);
    }

    // Competition ranks: equal values share a rank, and the next rank counts them all.
    void Send(Player& player, ETC_PROTOCOL code, int Entry::* value) const {
        std::vector<Entry> entries = Field(player);
        std::ranges::stable_sort(entries, std::greater{}, value);
        Packet answer = Packet(G2C_ETC).Byte(code).Int32(0).Byte(entries.size());
        int rank = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            if (i == 0 || entry.*value != entries[i - 1].*value) rank = static_cast<int>(i) + 1;
            answer.Int32(rank).Int32(entry.pid).String(entry.name).Byte(entry.pcClass).Byte(entry.level).Int32(0);
            answer.Int32(entry.power)
                .Int32(entry.gid)
                .Int32(entry.guildRank)
                .String(entry.guild)
                .Int32(entry.guildMark);
        }
        player.Send(answer);
    }
};

const Registration<Rankings> kRankings;

}  // namespace
}  // namespace halcyra::sandbox
