// Targets, skills and their results, death and revival.
#pragma once

#include "data/tables/skill_table.h"
#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Combat final : public Feature {
public:
    explicit Combat(GameServer& gameServer);

    // Has a monster or a scripted player use a skill: its motion starts now and its hit lands a moment later.
    void Cast(Actor& caster, int skillIndex, int target);
    // A death without a hit, which clients show at once. `killer` gets the credit.
    void Kill(Actor& victim, Actor* killer = nullptr);
    void Revive(Actor& actor);

    // No misses, no critical hits and no spread: a hit's damage follows from the stats alone.
    bool isSteady = false;
    // Seconds by which the results of the players' skills come late.
    double answerDelay = 0;

    void OnLoad(Player& player) override;
    void OnStart(Player& player) override;
    void OnDeath(Actor& victim, Actor* killer) override;

private:
    class Execution;

    void ChooseTarget(Player& player, PacketReader& request);
    void ReadySkill(Player& player, PacketReader& request);
    void ExecuteSkill(Player& player, PacketReader& request);
    void RequestRevival(Player& player, PacketReader& request);

    void Begin(Actor& caster, const XML_Skill& skill);
    void Execute(Actor& caster, const XML_Skill& skill);
};

}  // namespace halcyra::sandbox
