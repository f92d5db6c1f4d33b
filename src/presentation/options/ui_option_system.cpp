/*
 * Shows the saved system options as tabs, a label and a slider, and passes each press or drag on
 * to OptionManager. Open reads the saved values and sets up the page from them, so it comes before
 * the handlers that work from the current selection. The row handlers get their value as text,
 * parse it, move the selection and store the number. The switch handlers flip a single tab and
 * store what FlipCheckTab returns. The choice is thus held twice, on the page and in
 * OptionManager, and a handler has to change both.
 */
#include "presentation/options/ui_option_system.h"

#include <algorithm>
#include <optional>

#include "base/checked.h"
#include "base/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "presentation/options/option_manager.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {
namespace {

// A potion or sleep row's text is a byte.
std::optional<int> ByteOf(const std::string& name) {
    // The text is read as a uint8_t and then widened, because the Curr_ fields and the option
    // setters work with int: "3" gives 3. Text that does not parse gives nullopt, which the
    // callers treat as a press to ignore, touching neither tab nor option.
    const auto value = ParseNumber<uint8_t>(name);
    return value ? std::optional<int>(*value) : std::nullopt;
}

}  // namespace

HALCYRA_COMPONENT(UIOption_System);

// The names are plain strings that the compiler does not check against the members. Renaming a
// member leaves its string as it was, so the two have to be kept in step by hand, odd spellings
// such as PartyAccpetOptionTab included.
void UIOption_System::Describe(Type<UIOption_System>& type) {
    type.Base<UIOptionBase>();
    type.Field("PartyInviteOptionTab", &UIOption_System::PartyInviteOptionTab);
    type.Field("PartyAccpetOptionTab", &UIOption_System::PartyAccpetOptionTab);
    type.Field("GuildInviteOptionTab", &UIOption_System::GuildInviteOptionTab);
    type.Field("WhisperOptionTab", &UIOption_System::WhisperOptionTab);
    type.Field("AutoRevivalOptionTab", &UIOption_System::AutoRevivalOptionTab);
    type.Field("immediatelyRevivalOptionTab", &UIOption_System::immediatelyRevivalOptionTab);
    type.Field("MySkillRangeViewOptionTab", &UIOption_System::MySkillRangeViewOptionTab);
    type.Field("TargetSkillRangeViewOptionTab", &UIOption_System::TargetSkillRangeViewOptionTab);
    type.Field("HpPotionOptionTabs", &UIOption_System::HpPotionOptionTabs);
    type.Field("HpPotionGradeOptionTabs", &UIOption_System::HpPotionGradeOptionTabs);
    type.Field("MpPotionOptionTabs", &UIOption_System::MpPotionOptionTabs);
    type.Field("MpPotionGradeOptionTabs", &UIOption_System::MpPotionGradeOptionTabs);
    type.Field("SleepModeOptionTabs", &UIOption_System::SleepModeOptionTabs);
    // The one field marked Optional, as Open shows the sight range through the label and slider
    // instead.
    type.Field("SightRangeOptionTabs", &UIOption_System::SightRangeOptionTabs).Optional();
    type.Field("sightRangeLabel", &UIOption_System::sightRangeLabel);
    type.Field("sightRangeSlider", &UIOption_System::sightRangeSlider);
    type.Method("SetHpPotionOption", &UIOption_System::SetHpPotionOption);
    type.Method("SetHpPotionGradeOption", &UIOption_System::SetHpPotionGradeOption);
    type.Method("SetMpPotionOption", &UIOption_System::SetMpPotionOption);
    type.Method("SetMpPotionGradeOption", &UIOption_System::SetMpPotionGradeOption);
    type.Method("SetSleepModeOption", &UIOption_System::SetSleepModeOption);
    type.Method("SetSightRangeOption", &UIOption_System::SetSightRangeOption);
    type.Method("SetSightRange", &UIOption_System::SetSightRange);
    type.Method("SetPartyInviteOption", &UIOption_System::SetPartyInviteOption);
    type.Method("SetPartyAcceptOption", &UIOption_System::SetPartyAcceptOption);
    type.Method("SetGuildInviteOption", &UIOption_System::SetGuildInviteOption);
    type.Method("SetWhisperOption", &UIOption_System::SetWhisperOption);
    type.Method("SetAutoRevivalOption", &UIOption_System::SetAutoRevivalOption);
    type.Method("SetImmediatelyRevivalOption", &UIOption_System::SetImmediatelyRevivalOption);
    type.Method("SetMySkillRangeViewOption", &UIOption_System::SetMySkillRangeViewOption);
    type.Method("SetTargetSkillRangeViewOption", &UIOption_System::SetTargetSkillRangeViewOption);
}

// The row of the sight steps is not refreshed: the slider has taken its place.
void UIOption_System::Open() {
    UIOptionBase::Open();
    const OptionManager& options = *OptionManager::instance;
    ShowTabRow(HpPotionOptionTabs, Curr_HpPotionOption, options.GetSystemOption(OptionManager::HPPOTIONOPTION));
    ShowTabRow(HpPotionGradeOptionTabs, Curr_HpPotionGradeOption,
               options.GetSystemOption(OptionManager::HPPOTIONGRADEOPTION));
    ShowTabRow(MpPotionOptionTabs, Curr_MpPotionOption, options.GetSystemOption(OptionManager::MPPOTIONOPTION));
    ShowTabRow(MpPotionGradeOptionTabs, Curr_MpPotionGradeOption,
               options.GetSystemOption(OptionManager::MPPOTIONGRADEOPTION));
    ShowTabRow(SleepModeOptionTabs, Curr_SleepModeOption, options.GetSystemOption(OptionManager::SLEEPMODEOPTION));
    // A saved value outside the slider's reach is pulled to the nearer end: 0 becomes 15 and 40
    // becomes 30. The label and the slider position below are both worked out from this field, so
    // it has to be set first.
    Curr_SightRange =
        std::clamp(options.GetSystemOption(OptionManager::SIGHTOPTION), kNearestSight, kNearestSight + kSightSpan);
    ShowSightRange();
    if (sightRangeSlider) {
        // Inverse of the mapping in SetSightRange: 15 gives 0, 18 gives 0.2 and 30 gives 1. The
        // cast comes before the division; dividing the integers would give 0 for everything below
        // 30.
        sightRangeSlider->SetValue(static_cast<float>(Curr_SightRange - kNearestSight) / kSightSpan);
    }
    ShowCheckTab(PartyInviteOptionTab, options.GetSystemOption(OptionManager::PARTYINVITEOPTION));
    ShowCheckTab(PartyAccpetOptionTab, options.GetSystemOption(OptionManager::PARTYACEEPTOPTION));
    ShowCheckTab(GuildInviteOptionTab, options.GetSystemOption(OptionManager::GUILDINVITEOPTION));
    ShowCheckTab(WhisperOptionTab, options.GetSystemOption(OptionManager::WHISPEROPTION));
    ShowCheckTab(AutoRevivalOptionTab, options.GetSystemOption(OptionManager::AUTOREVIVALOPTION));
    ShowCheckTab(immediatelyRevivalOptionTab, options.GetSystemOption(OptionManager::IMMEDIATELYREVIVALOPTION));
    ShowCheckTab(MySkillRangeViewOptionTab, options.GetSystemOption(OptionManager::MYSKILLRANGEVIEWOPTION));
    ShowCheckTab(TargetSkillRangeViewOptionTab, options.GetSystemOption(OptionManager::TARGETSKILLRANGEVIEWOPTION));
}

// The option is stored only if the text parses and ChooseTab accepts the value, so a refused press
// leaves the saved setting alone. The MP row and both grade rows follow the same pattern.
void UIOption_System::SetHpPotionOption(const std::string& name) {
    const auto value = ByteOf(name);
    if (value && ChooseTab(HpPotionOptionTabs, Curr_HpPotionOption, *value, &UITabBase::CheckTab)) {
        OptionManager::instance->SetHpPotionOption(*value);
    }
}

void UIOption_System::SetHpPotionGradeOption(const std::string& name) {
    const auto value = ByteOf(name);
    // The grade rows hand ChooseTab Toggle where the potion rows hand it CheckTab; keep the two
    // apart when copying a handler.
    if (value && ChooseTab(HpPotionGradeOptionTabs, Curr_HpPotionGradeOption, *value, &UITabBase::Toggle)) {
        OptionManager::instance->SetHpPotionGradeOption(*value);
    }
}

void UIOption_System::SetMpPotionOption(const std::string& name) {
    const auto value = ByteOf(name);
    if (value && ChooseTab(MpPotionOptionTabs, Curr_MpPotionOption, *value, &UITabBase::CheckTab)) {
        OptionManager::instance->SetMpPotionOption(*value);
    }
}

void UIOption_System::SetMpPotionGradeOption(const std::string& name) {
    const auto value = ByteOf(name);
    if (value && ChooseTab(MpPotionGradeOptionTabs, Curr_MpPotionGradeOption, *value, &UITabBase::Toggle)) {
        OptionManager::instance->SetMpPotionGradeOption(*value);
    }
}

// Moves the selection by hand instead of through ChooseTab. With tab 1 selected and "2" pressed,
// tab 1 is flipped off, the field becomes 2, tab 2 is flipped on and 2 is stored.
void UIOption_System::SetSleepModeOption(const std::string& name) {
    const auto value = ByteOf(name);
    if (!value) return;
    // The field starts at -1, which is no valid index, so IsTab has to pass before the row is
    // subscripted. The old tab must be flipped before the field is overwritten, or its index is
    // lost.
    if (IsTab(SleepModeOptionTabs, Curr_SleepModeOption)) SleepModeOptionTabs[Curr_SleepModeOption]->CheckTab();
    Curr_SleepModeOption = *value;
    if (IsTab(SleepModeOptionTabs, Curr_SleepModeOption)) SleepModeOptionTabs[Curr_SleepModeOption]->CheckTab();
    OptionManager::instance->SetSleepModeOption(*value);
}

// Parsed as an int, so unlike the potion and sleep rows this one is not held to the range of a
// byte.
void UIOption_System::SetSightRangeOption(const std::string& name) {
    const auto value = ParseNumber<int>(name);
    if (value && ChooseTab(SightRangeOptionTabs, Curr_SightRangeOption, *value, &UITabBase::CheckTab)) {
        OptionManager::instance->SetSightRangeOption(*value);
    }
}

void UIOption_System::SetSightRange(float value) {
    // Truncation makes whole metres: 0.5 * 15 is 7.5, cut to 7, which gives 22. The far end of 30
    // is reached only when the slider stands at 1.
    Curr_SightRange = kNearestSight + Truncate<int>(value * kSightSpan);
    ShowSightRange();
    OptionManager::instance->SetSightRange(Curr_SightRange);
}

void UIOption_System::SetPartyInviteOption() {
    // The tab is flipped first, as the argument is evaluated before the call, and its new state is
    // what gets stored. The switches have no Curr_ field; the tab itself holds the state. The
    // handlers below work the same way.
    OptionManager::instance->SetPartyInviteOption(FlipCheckTab(PartyInviteOptionTab));
}

void UIOption_System::SetPartyAcceptOption() {
    OptionManager::instance->SetPartyAcceptOption(FlipCheckTab(PartyAccpetOptionTab));
}

void UIOption_System::SetGuildInviteOption() {
    OptionManager::instance->SetGuildInviteOption(FlipCheckTab(GuildInviteOptionTab));
}

void UIOption_System::SetWhisperOption() {
    OptionManager::instance->SetWhisperOption(FlipCheckTab(WhisperOptionTab));
}

void UIOption_System::SetAutoRevivalOption() {
    OptionManager::instance->SetAutoRevivalOption(FlipCheckTab(AutoRevivalOptionTab));
}

void UIOption_System::SetImmediatelyRevivalOption() {
    OptionManager::instance->SetImmediatelyRevivalOption(FlipCheckTab(immediatelyRevivalOptionTab));
}

void UIOption_System::SetMySkillRangeViewOption() {
    OptionManager::instance->SetMySkillRangeViewOption(FlipCheckTab(MySkillRangeViewOptionTab));
}

void UIOption_System::SetTargetSkillRangeViewOption() {
    OptionManager::instance->SetTargetSkillRangeViewOption(FlipCheckTab(TargetSkillRangeViewOptionTab));
}

void UIOption_System::ShowSightRange() {
    if (sightRangeLabel) sightRangeLabel->SetText(std::to_string(Curr_SightRange) + "m");
}

}  // namespace halcyra
