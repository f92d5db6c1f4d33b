// Fights between players: each character's two lists of the players it met in fights (those who beat it, and those
// it beat), filled when one player kills another, its PK mode, which the server keeps, and the paid taunts and
// revenge teleports against those players.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sandbox/feature.h"

namespace halcyra::sandbox {

struct PkRecord {
    int pid = 0;
    int kind = 0;  // 0: the other player won; 1: this character won
    std::string name;
    int pcClass = 0;
    int guildMark = 0;
    int64_t time = 0;
    int teleports = 0;

    static void Describe(Type<PkRecord>& type);
};

struct PkLog {
    std::vector<PkRecord> records;

    static void Describe(Type<PkLog>& type);
};

class Pk final : public Feature {
public:
    explicit Pk(GameServer& gameServer);

    static PkLog& LogOf(Character& character) { return character.records.Get<PkLog>(); }

    void OnLoad(Player& player) override;
    void OnDeath(Actor& victim, Actor* killer) override;

    // The taunts that were paid for: who taunted whom, by player id.
    std::vector<std::pair<int, int>> taunts;
    // How long a guild keeps a target on its revenge list.
    double revengeSeconds = 3600;

    void OnTick() override;

private:
    void SetMode(Player& player, PacketReader& request);
    // A taunt costs gold; a revenge teleport to a killer costs red diamonds and one of the record's teleports.
    void Taunt(Player& player, PacketReader& request);
    void RevengeTeleport(Player& player, PacketReader& request);
    // The guild's revenge list: a member puts a killer on it, one member accepts, and that one may teleport to it.
    void RevengeInsert(Player& player, PacketReader& request);
    void RevengeAccept(Player& player, PacketReader& request);
    void RevengeTeleportToTarget(Player& player, PacketReader& request);
    void TellGuild(int guildId, const Packet& packet) const;

    struct RevengeEntry {
        int guildId = 0;
        int pid = 0;
        std::string name;
        std::string accepter;
        int pcClass = 0;
        int level = 0;
        DateTime expires;
        int teleports = 0;
    };
    Packet RevengePacket(int code, const RevengeEntry& entry) const;
    std::vector<RevengeEntry> revenges_;
    // Adds the other player to the list, or brings its entry up to date, and tells the character's client.
    void Record(Player& owner, const Player& other, int kind);
};

}  // namespace halcyra::sandbox
