// The graphics page of the options window: the quality presets and rows, and the effects that can be switched off.
#pragma once

#include <string>

#include "presentation/options/option_tabs.h"
#include "presentation/options/ui_option_base.h"

namespace halcyra {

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

}  // namespace halcyra
