// One use of a skill, from the choice of its target to the end of its motion.
#pragma once

#include "characters/char_animator.h"

namespace halcyra {

// It lives inside the controller's routine "RunSkill". The hits are timed by the states that it plays.
class CharAnimator::SkillUse {
public:
    SkillUse(CharAnimator& owner, const XML_Skill& skill);

    Routine Run();

private:
    enum class Progress { Going, Done, Failed };

    // The local player's steps. Those that answer false have refused the skill.
    bool ChooseTarget();
    bool MayApproach();
    Progress Approach(float reach);
    bool ConfirmTarget();
    bool MayAttackPlayer(const ObjectData& target);
    void Announce();

    // Everybody's.
    Ref<Animator> ChoosePerformer();
    void StartMotion(Animator& performer);
    void PayInSingleMode();
    Progress FollowMotion(const Animator& performer);
    void Finish();
    void BreakOff();
    void Leave();

    // The controller's target, while that has a body.
    Shared<ObjectData> Target() const;

    CharAnimator& owner_;
    ObjectData& caster_;
    const XML_Skill& skill_;
    const bool isSelf_;
    bool wasPadAtRest_ = false;
};

}  // namespace halcyra
