/*
 * Turns clicks on the graphics page into option values and shows the stored ones. Each row of tabs
 * has an index of its selected tab, which Open sets from OptionManager and ChooseTab then moves. A
 * row's method parses the tab's name as the value, and calls OptionManager only if the selection
 * changed. The base option drives the four other rows through their own methods, while the check
 * tabs flip and store 0 or 1.
 */
#include "presentation/options/ui_option_graphic.h"

#include <algorithm>

#include "base/numbers.h"
#include "presentation/options/option_manager.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {
namespace {

// The texture table has entries 0 to 2, one fewer than the tables for resolution, units and
// frames.
constexpr int kBestTexture = 2;

}  // namespace

HALCYRA_COMPONENT(UIOption_Graphic);

void UIOption_Graphic::Describe(Type<UIOption_Graphic>& type) {
    type.Base<UIOptionBase>();
    type.Field("BaseOptionTabs", &UIOption_Graphic::BaseOptionTabs);
    type.Field("TextureOptionTabs", &UIOption_Graphic::TextureOptionTabs);
    type.Field("ResolutionOptionTabs", &UIOption_Graphic::ResolutionOptionTabs);
    type.Field("UnitOptionTabs", &UIOption_Graphic::UnitOptionTabs);
    type.Field("FrameOptionTabs", &UIOption_Graphic::FrameOptionTabs);
    type.Field("ShadowOptionTab", &UIOption_Graphic::ShadowOptionTab);
    type.Field("EffectOptionTab", &UIOption_Graphic::EffectOptionTab);
    type.Field("SkillEffectOptionTab", &UIOption_Graphic::SkillEffectOptionTab);
    type.Field("HitEffectOptionTab", &UIOption_Graphic::HitEffectOptionTab);
    type.Method("SetBaseOption", &UIOption_Graphic::SetBaseOption);
    type.Method("SetTextureOption", &UIOption_Graphic::SetTextureOption);
    // The registered name repeats the spelling of the method, and both differ from OptionManager's
    // SetResolutionOption.
    type.Method("SetResolutuionOption", &UIOption_Graphic::SetResolutuionOption);
    type.Method("SetUnitOption", &UIOption_Graphic::SetUnitOption);
    type.Method("SetFrameOption", &UIOption_Graphic::SetFrameOption);
    type.Method("SetShadowOption", &UIOption_Graphic::SetShadowOption);
    type.Method("SetEffectOption", &UIOption_Graphic::SetEffectOption);
    type.Method("SetSkillEffect", &UIOption_Graphic::SetSkillEffect);
    type.Method("SetHitEffect", &UIOption_Graphic::SetHitEffect);
}

void UIOption_Graphic::Open() {
    UIOptionBase::Open();
    const OptionManager& options = *OptionManager::instance;
    // Also brings the selected indexes in line with the stored values. ChooseTab compares against
    // them, so this has to run before a tab is chosen.
    ShowTabRow(BaseOptionTabs, Curr_Graphic_BaseOption, options.GetGraphicOption(OptionManager::BASEOPTION));
    ShowTabRow(TextureOptionTabs, Curr_Graphic_TextureOption, options.GetGraphicOption(OptionManager::TEXTUREOPTON));
    ShowTabRow(ResolutionOptionTabs, Curr_Graphic_ResolutionOption,
               options.GetGraphicOption(OptionManager::RESOLUTIONOPTION));
    ShowTabRow(UnitOptionTabs, Curr_Graphic_UnitOption, options.GetGraphicOption(OptionManager::UNITOPTION));
    ShowTabRow(FrameOptionTabs, Curr_Graphic_FrameOption, options.GetGraphicOption(OptionManager::FRAMEOPTION));
    ShowCheckTab(ShadowOptionTab, options.GetGraphicOption(OptionManager::SHADOWOPTION));
    ShowCheckTab(EffectOptionTab, options.GetGraphicOption(OptionManager::EFFECTOPTION));
    ShowCheckTab(SkillEffectOptionTab, options.GetGraphicOption(OptionManager::SKILLEFFECTOPTION));
    ShowCheckTab(HitEffectOptionTab, options.GetGraphicOption(OptionManager::HITEFFECTOPTION));
}

void UIOption_Graphic::SetBaseOption(const std::string& name) {
    const auto value = ParseNumber<int>(name);
    // Choosing the selected base value again stops here, so it does not reset the rows. With base
    // 1 and frames moved to 3, another click on base 1 leaves frames at 3.
    if (!value || !ChooseTab(BaseOptionTabs, Curr_Graphic_BaseOption, *value, &UITabBase::CheckTab)) return;
    // The name is passed on unparsed, and each row skips the work if it already has that value.
    // Name "3" gives texture 2 and the others 3.
    SetTextureOption(name);
    SetResolutuionOption(name);
    SetUnitOption(name);
    SetFrameOption(name);
    OptionManager::instance->SetBaseOption(*value);
}

void UIOption_Graphic::SetTextureOption(const std::string& name) {
    auto value = ParseNumber<int>(name);
    if (!value) return;
    *value = std::min(*value, kBestTexture);
    // Compared after the limit is applied: "3" with tab 2 selected changes nothing and saves
    // nothing.
    if (ChooseTab(TextureOptionTabs, Curr_Graphic_TextureOption, *value, &UITabBase::CheckTab)) {
        OptionManager::instance->SetTextureOption(*value);
    }
}

void UIOption_Graphic::SetResolutuionOption(const std::string& name) {
    const auto value = ParseNumber<int>(name);
    // A name that is not a number is ignored, and so is the tab already selected.
    if (value && ChooseTab(ResolutionOptionTabs, Curr_Graphic_ResolutionOption, *value, &UITabBase::CheckTab)) {
        OptionManager::instance->SetResolutionOption(*value);
    }
}

void UIOption_Graphic::SetUnitOption(const std::string& name) {
    const auto value = ParseNumber<int>(name);
    if (value && ChooseTab(UnitOptionTabs, Curr_Graphic_UnitOption, *value, &UITabBase::CheckTab)) {
        OptionManager::instance->SetUnitOption(*value);
    }
}

void UIOption_Graphic::SetFrameOption(const std::string& name) {
    const auto value = ParseNumber<int>(name);
    // Changing one row leaves the base option as it was, so the base tab may differ from the rows
    // below it.
    if (value && ChooseTab(FrameOptionTabs, Curr_Graphic_FrameOption, *value, &UITabBase::CheckTab)) {
        OptionManager::instance->SetFrameOption(*value);
    }
}

void UIOption_Graphic::SetShadowOption() {
    // The tab flips first, and the state it then shows is what gets stored. FlipCheckTab gives 0
    // without a tab, which is stored as off.
    OptionManager::instance->SetShadowOption(FlipCheckTab(ShadowOptionTab));
}

void UIOption_Graphic::SetEffectOption() {
    OptionManager::instance->SetEffectOption(FlipCheckTab(EffectOptionTab));
}

void UIOption_Graphic::SetSkillEffect() {
    OptionManager::instance->SetSkillEffectOption(FlipCheckTab(SkillEffectOptionTab));
}

void UIOption_Graphic::SetHitEffect() {
    // Like the two effect options above, this is only stored; OptionManager applies nothing to the
    // engine for it.
    OptionManager::instance->SetHitEffectOption(FlipCheckTab(HitEffectOptionTab));
}

}  // namespace halcyra
