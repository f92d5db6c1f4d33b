// One use of a skill as the server reports it: who cast what at whom, and each effect's results.
#pragma once

#include <cstdint>
#include <vector>

#include "characters/skill_event_info.h"
#include "net/protocol/combat_codes.h"

namespace halcyra {

class PacketReader;

struct SkillExecution {
    // One effect on some targets. A stun's length and a knock-back's distance stand in each result's `time`.
    struct Group {
        SKILL_EFFECT effect = SE_END;
        std::vector<SkillEffectInfo> results;
    };

    static SkillExecution Read(PacketReader& packet);

    // Settles at once what must not wait, and hands the rest to the caster for the hit times of its animation.
    void Apply() const;
    // Turns a remote caster towards its target and plays the skill.
    void StartCaster() const;

    int skillIndex = 0;
    uint8_t level = 0;
    int casterOID = 0;
    int targetOID = 0;
    std::vector<Group> groups;
    // False when an effect of unknown length cut the reading short.
    bool isComplete = false;
};

}  // namespace halcyra
