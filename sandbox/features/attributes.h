// Stats, health and mana, experience and levels, and the packets that report them.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::TXGameTable {
struct XML_GameData_Table;
struct XML_Npc;
}  // namespace halcyra::TXGameTable

namespace halcyra::sandbox {

// The stat block of a player's record that others read: the maximum health and mana, then the fighting stats in the
// order of the attribute packet.
void WriteStatBlock(Packet& packet, const Stats& stats);

// The skill points that the level rows give on the way from one level up to another.
int SkillPointsBetween(const TXGameTable::XML_GameData_Table& gameData, int from, int to);

// The experience that a monster's killer gets before his bonus. The tables leave this to the server: about a dozen
// monsters of one's own level make a level.
int KillExp(const TXGameTable::XML_Npc& monster);

class Attributes final : public Feature {
public:
    // A change that a hit has caused shows on the client only when that hit lands.
    enum class Shown { AtOnce, WithTheHit };

    explicit Attributes(GameServer& gameServer);

    // The class's stats and every feature's bonuses, before buffs and percentages.
    Stats StatsOf(Character& character) const;
    // What the actor's own stats and its buffs' bonuses come to, before anything is told.
    Stats Summed(Actor& actor) const;
    int BattlePoint(const Stats& totals) const;

    // Works the stats out anew and reports those that have changed.
    void Refresh(Actor& actor);
    void SendAll(Player& player) const;

    // These clamp. Health of 0 does not kill: Combat::Kill does.
    void SetHp(Actor& actor, int hp, Shown shown = Shown::AtOnce);
    void SetMp(Actor& actor, int mp);

    void GiveExp(Player& player, int exp);
    void SetLevel(Player& player, int level);
    void AddSkillPoints(Player& player, int points);

    void OnTick() override;

private:
    void RequestAll(Player& player, PacketReader& request);

    double nextRecoveryAt_ = 0;
};

}  // namespace halcyra::sandbox
