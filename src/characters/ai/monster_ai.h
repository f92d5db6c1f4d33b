// The brain of a monster that the client simulates: it chases, picks a skill, attacks and returns to its place.
#pragma once

#include <optional>
#include <vector>

#include "data/tables/npc_table.h"
#include "engine/scene/component.h"

namespace halcyra {

class CharAnimator;
class NavAgent;
class NavObstacle;
class ObjectData;

// It sits beside the monster's controller, and thinks while it is enabled.
class MonsterAI : public Component {
public:
    struct Skill {
        XML_Npc_Skill_Info info;
        float coolTime = 0;
        int runningCount = 0;
    };

    static void Describe(Type<MonsterAI>& type);
    // The next object id for a monster that was placed in a scene. They count up from 0.
    static int& monsterCount();
    // The brain of a body that the client's own dungeons made, held still until the dungeon starts it.
    static Ref<MonsterAI> HoldFor(const Shared<ObjectData>& object, float sight);

    // Holds its feet; the controller's own stun holds the rest.
    void Stun(float milliseconds);
    // Starts thinking afresh.
    void StratAI();
    const std::vector<Skill>& skillList() const { return skillList_; }

    // The creator's record. Without one the brain makes and registers its own.
    Shared<ObjectData> objectData;
    Shared<ObjectData> target;
    int npcID = 0;
    // The monster's row, if it has one, replaces these when the brain starts.
    float moveSpeed = 1;
    float sightRange = 10;
    float attackRange = 2;

protected:
    virtual Routine Running();
    virtual void Stop();
    void Move(Vec3 position);
    void CheckTarget();
    // Walks on towards the target, or stops within reach of it and says so.
    bool CloseIn();
    Routine RunAttack(int skillID);
    Routine RemoveCorpse();
    float DistanceTo(Vec3 position) const;

    Ref<NavObstacle> obstacle_;

private:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    void MakeRecord();
    void ApplyRow(const XML_Npc& row, bool isPlaced);
    void LearnClassSkills();
    std::optional<size_t> ChooseSkill() const;
    Routine UseSkill(size_t skill);

    Ref<CharAnimator> charAnimator_;
    Ref<NavAgent> agent_;
    Vec3 respPos_{};
    Vec3 destination_{};
    float chase_range_ = 20000;
    std::vector<Skill> skillList_;
    double stunnedUntil_ = 0;
    bool isStart_ = false;
};

// A unit that keeps near the player, or to its slot of the support group, and attacks with its first skill.
class MonsterAI_Volunteer : public MonsterAI {
public:
    static void Describe(Type<MonsterAI_Volunteer>& type);

    // Its slot; -1 follows the player.
    int posIndex = -1;

private:
    Routine Running() override;
    void Stop() override;
    void KeepWithin(float distance, Vec3 position);
};

}  // namespace halcyra
