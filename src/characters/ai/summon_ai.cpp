/*
 * Gathers the skills of every group in the summon's table row into one list, then lands them in
 * that order, over and over, with each skill's step time as the pause after it.
 */
#include "characters/ai/summon_ai.h"

#include "characters/char_animator.h"
#include "characters/skills/skill_rows.h"
#include "characters/walking.h"

namespace halcyra {

void SummonAI::OnStart() {
    const auto row = obj ? NpcRowOf(*obj) : nullptr;
    if (!row) return;
    std::vector<int> skills;
    for (const XML_Npc_Skill& group : row->skill_list) {
        for (const XML_Npc_Skill_Info& skill : group.skill) skills.push_back(skill.index);
    }
    StartRoutine("RunSkill", RunSkill(std::move(skills)));
}

Routine SummonAI::RunSkill(std::vector<int> skills) {
    // Waiting a frame per pass keeps a list without a known skill from looping forever inside one
    // frame.
    for (;; co_await NextFrame()) {
        for (const int index : skills) {
            const auto skill = FindSkill(index);
            if (!skill) continue;
            if (const auto controller = Get<CharAnimator>()) controller->SendHitCheck(index);
            co_await Seconds(FromMilliseconds(skill->step_time));
        }
    }
}

}  // namespace halcyra
