// The system page of the options window: potions, sleep, sight, and what others may ask of the player.
#pragma once

#include <string>

#include "presentation/options/option_tabs.h"
#include "presentation/options/ui_option_base.h"

namespace halcyra {

class Label;
class Slider;

class UIOption_System : public UIOptionBase {
public:
    static constexpr int kNearestSight = 15;
    static constexpr int kSightSpan = 15;

    static inline Ref<UIOption_System> instance;
    static void Describe(Type<UIOption_System>& type);

    void Open() override;

    void SetHpPotionOption(const std::string& name);
    void SetHpPotionGradeOption(const std::string& name);
    void SetMpPotionOption(const std::string& name);
    void SetMpPotionGradeOption(const std::string& name);
    // Pressing the selected tab flips it twice and sets the same value again.
    void SetSleepModeOption(const std::string& name);
    void SetSightRangeOption(const std::string& name);
    // The slider offers 0 to 1, which stands for 15 to 30 metres.
    void SetSightRange(float value);
    void SetPartyInviteOption();
    void SetPartyAcceptOption();
    void SetGuildInviteOption();
    void SetWhisperOption();
    void SetAutoRevivalOption();
    void SetImmediatelyRevivalOption();
    void SetMySkillRangeViewOption();
    void SetTargetSkillRangeViewOption();

    Ref<UITabBase> PartyInviteOptionTab;
    Ref<UITabBase> PartyAccpetOptionTab;
    Ref<UITabBase> GuildInviteOptionTab;
    Ref<UITabBase> WhisperOptionTab;
    Ref<UITabBase> AutoRevivalOptionTab;
    Ref<UITabBase> immediatelyRevivalOptionTab;
    Ref<UITabBase> MySkillRangeViewOptionTab;
    Ref<UITabBase> TargetSkillRangeViewOptionTab;
    OptionTabs HpPotionOptionTabs;
    int Curr_HpPotionOption = -1;
    OptionTabs HpPotionGradeOptionTabs;
    int Curr_HpPotionGradeOption = -1;
    OptionTabs MpPotionOptionTabs;
    int Curr_MpPotionOption = -1;
    OptionTabs MpPotionGradeOptionTabs;
    int Curr_MpPotionGradeOption = -1;
    OptionTabs SleepModeOptionTabs;
    int Curr_SleepModeOption = -1;
    OptionTabs SightRangeOptionTabs;
    int Curr_SightRangeOption = -1;
    int Curr_SightRange = kNearestSight;
    Ref<Label> sightRangeLabel;
    Ref<Slider> sightRangeSlider;

private:
    void OnCreate() override { instance = this; }
    void ShowSightRange();
};

}  // namespace halcyra
