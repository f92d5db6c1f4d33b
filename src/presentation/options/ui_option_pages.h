// The graphics, sound and system pages of the options window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "presentation/options/ui_option_manager.h"

namespace halcyra {

class Label;
class Slider;
class Sprite;
class UITabBase;

using OptionTabs = std::vector<Ref<UITabBase>>;
using TabFlip = void (UITabBase::*)();

// In a row of tabs one is selected, and tab k stands for the option's value k. This selects the tab of the stored
// value, and only that one.
void ShowTabRow(const OptionTabs& tabs, int& current, int value);
// Flips the selected tab and the new one. False, with no change, for the selected value.
bool ChooseTab(const OptionTabs& tabs, int& current, int value, TabFlip flip);

class UIOption_Graphic : public UIOptionBase {
public:
    static inline Ref<UIOption_Graphic> instance;
    static void Describe(Type<UIOption_Graphic>& type);

    void Open() override;

    // The presets also set the four rows after them.
    void SetBaseOption(const std::string& name);
    void SetTextureOption(const std::string& name);
    void SetResolutuionOption(const std::string& name);
    void SetUnitOption(const std::string& name);
    void SetFrameOption(const std::string& name);
    void SetShadowOption();
    void SetEffectOption();
    void SetSkillEffect();
    void SetHitEffect();

    OptionTabs BaseOptionTabs;
    int Curr_Graphic_BaseOption = -1;
    OptionTabs TextureOptionTabs;
    int Curr_Graphic_TextureOption = -1;
    OptionTabs ResolutionOptionTabs;
    int Curr_Graphic_ResolutionOption = -1;
    OptionTabs UnitOptionTabs;
    int Curr_Graphic_UnitOption = -1;
    OptionTabs FrameOptionTabs;
    int Curr_Graphic_FrameOption = -1;
    Ref<UITabBase> ShadowOptionTab;
    Ref<UITabBase> EffectOptionTab;
    Ref<UITabBase> SkillEffectOptionTab;
    Ref<UITabBase> HitEffectOptionTab;

private:
    void OnCreate() override { instance = this; }
};

// Channel c of the arrays: 0 master, 1 music, 2 effects, 3 voices.
class UIOption_Sound : public UIOptionBase {
public:
    static constexpr int DEF_SOUND_TYPE = 4;

    static inline Ref<UIOption_Sound> instance;
    static void Describe(Type<UIOption_Sound>& type);

    void Open() override;

    // The sliders offer 0 to 1.
    void ChangeVolume_Base(float value);
    void ChangeVolume_BGM(float value);
    void ChangeVolume_Effect(float value);
    void ChangeVolume_Voice(float value);
    void ClickSoundOff_Base();
    void ClickSoundOff_Bgm();
    void ClickSoundOff_Effect();
    void ClickSoundOff_Voice();

    std::vector<Ref<Slider>> slider_value;
    std::vector<Ref<Node>> spr_mute;
    std::vector<Ref<Label>> label_volume;
    std::vector<Ref<Sprite>> soundicon;

private:
    void OnCreate() override { instance = this; }
    void OnHide() override;
    void ShowVolume(int channel, float value);
    void MoveSlider(int channel, float value);
    void ShowMute(int channel, bool isMuted);
    // The channel's slider goes to 0 and the channel is silenced; for effects and voices.
    void SwitchOff(int channel);
    void SwitchOn(int channel);

    // Opened as the window's page, and not left since.
    bool isShown_ = false;
};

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

// Flips a check tab, and gives 1 when its check image is shown afterwards.
int FlipCheckTab(const Ref<UITabBase>& tab);
// Active for 1, NonActive for anything else.
void ShowCheckTab(const Ref<UITabBase>& tab, int value);

}  // namespace halcyra
