// A button that casts a skill of the player or of the summoned guardian. The skill screen shows its slots with it too.
#pragma once

#include "data/records/player_data.h"
#include "ui/hud/controls/ui_cool_time_slot.h"

namespace halcyra {

class AlphaTween;
class ScaleTween;

class UISkillSlot : public UICoolTimeSlot {
public:
    // Each of the two guardian buttons serves this many slots of the guardian row.
    static constexpr size_t kGuardiansPerButton = 3;

    static void Describe(Type<UISkillSlot>& type);

    // 0 for an empty slot.
    int skillIndex() const { return skillIndex_; }
    void SetSkillIndex(int index);

    // Empty while the player lacks the skill.
    Shared<PlayerData::ActiveSkillInfo> skillInfo();
    void SetSkillInfo(const Shared<PlayerData::ActiveSkillInfo>& info) { skillInfo_ = info; }

    void OnClickBtn() override;
    void OnClickGuardian();

    // For a skill that is put into the slot, and one that is taken out.
    void EquipTween();
    void ReleaseTween();

    bool isTransformBtn = false;  // it changes the character's form, and casts nothing

private:
    void Update() override;

    void ShowEmpty();
    void ShowCoolDown(float secondsLeft, float wholeSeconds);
    void ShowIdle();
    void PlayTweens(float fromScale, float toScale);

    bool IsSecondGuardianButton() const { return GuardianSkillSlotType == 2; }
    float GuardianSecondsLeft() const;
    bool HoldsOwnGuardian() const;
    void CommandGuardian() const;

    bool isGuardianSkillSlot = false;
    int GuardianSkillSlotType = 0;
    bool isUiskillSlot = false;  // on the skill screen, where nothing cools down
    Ref<Node> CoolTimeEffect;
    Ref<ScaleTween> twScale;
    Ref<AlphaTween> twAlpha;

    int skillIndex_ = 0;
    Shared<PlayerData::ActiveSkillInfo> skillInfo_;
    int guardianskillTargetType = 0;
    bool isCooling_ = false;
};

}  // namespace halcyra
