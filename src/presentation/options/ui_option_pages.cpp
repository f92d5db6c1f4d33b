/*
 * Runs three settings pages on one pattern: Open copies the stored values into the tabs, sliders
 * and labels, and a press or slide then updates the view and hands the new value to a manager. The
 * rows that ShowTabRow sets on opening are changed by flips afterwards, so these flips rely on
 * Open having run. Check tabs work the same way, with ShowCheckTab and FlipCheckTab. The graphics
 * and system pages pass their changes to OptionManager, while the sound page works on
 * SoundManager's channels and saves them when it is hidden.
 */
#include "presentation/options/ui_option_pages.h"

#include <algorithm>

#include "base/checked.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "presentation/options/option_manager.h"
#include "presentation/sound/sound_manager.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {
namespace {

// The highest value SetTextureOption lets through, so the presets above 2 share texture 2.
constexpr int kBestTexture = 2;
constexpr const char* kVolumeFormat = "{0:n0}";

// An empty slot counts as no tab, as does an index outside the row, such as the -1 a selection
// starts with. Callers can then dereference tabs[index] without another check.
bool IsTab(const OptionTabs& tabs, int index) {
    return index >= 0 && index < static_cast<int>(tabs.size()) && tabs[index];
}

// Empty for text that is not an int. The range is left to the callers: SetTextureOption caps the
// value, the others take it as it is.
std::optional<int> ValueOf(const std::string& name) {
    return ParseNumber<int>(name);
}

// A potion or sleep row's text is a byte.
std::optional<int> ByteOf(const std::string& name) {
    // Parsing as uint8_t limits the result to 0 to 255, so the setters that use it never see a
    // negative number.
    const auto value = ParseNumber<uint8_t>(name);
    return value ? std::optional<int>(*value) : std::nullopt;
}

// Dereferences the instance with no check, so OptionManager has to exist before the graphics or
// system page is opened or pressed.
OptionManager& Options() {
    return *OptionManager::instance;
}

}  // namespace

// Sets each tab's look by its position, whatever it was before, which brings the row back in line
// with current. With three tabs and value 1, tab 1 gets Active and tabs 0 and 2 get NonActive. A
// value outside the row, such as 5, leaves no tab active but is still kept in current.
void ShowTabRow(const OptionTabs& tabs, int& current, int value) {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (!tabs[i]) continue;
        if (i == value) {
            tabs[i]->Active();
        } else {
            tabs[i]->NonActive();
        }
    }
    current = value;
}

// The flips are relative, so they come out right only while the tabs' looks match current, as they
// do after ShowTabRow. From -1 just the new tab is flipped. A value beyond the row, say 5 in a row
// of three, flips the old tab, is kept in current and still gives true, so the caller stores it.
bool ChooseTab(const OptionTabs& tabs, int& current, int value, TabFlip flip) {
    if (value == current) return false;
    // The outer brackets are needed because .* binds more loosely than the call that follows.
    if (IsTab(tabs, current)) ((*tabs[current]).*flip)();
    current = value;
    if (IsTab(tabs, current)) ((*tabs[current]).*flip)();
    return true;
}

// The state is read back after the flip, so the result is the new setting. Without a tab it is 0,
// and the callers store that.
int FlipCheckTab(const Ref<UITabBase>& tab) {
    if (!tab) return 0;
    tab->CheckTab();
    return tab->IsChecked() ? OptionManager::ON : OptionManager::OFF;
}

// Sets the look outright instead of flipping it, so opening a page repeatedly cannot make the
// check drift from the stored value.
void ShowCheckTab(const Ref<UITabBase>& tab, int value) {
    if (!tab) return;
    if (value == OptionManager::ON) {
        tab->Active();
    } else {
        tab->NonActive();
    }
}

// --- Graphics ---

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
    type.Method("SetResolutuionOption", &UIOption_Graphic::SetResolutuionOption);
    type.Method("SetUnitOption", &UIOption_Graphic::SetUnitOption);
    type.Method("SetFrameOption", &UIOption_Graphic::SetFrameOption);
    type.Method("SetShadowOption", &UIOption_Graphic::SetShadowOption);
    type.Method("SetEffectOption", &UIOption_Graphic::SetEffectOption);
    type.Method("SetSkillEffect", &UIOption_Graphic::SetSkillEffect);
    type.Method("SetHitEffect", &UIOption_Graphic::SetHitEffect);
}

// Reads the stored values anew at each opening, so the selections and the tabs start from the same
// state. The setters below depend on this, since they flip tabs rather than set them.
void UIOption_Graphic::Open() {
    UIOptionBase::Open();
    const OptionManager& options = Options();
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

// The text is passed on as it came, and each row setter parses it and skips a row that already has
// the value. For "3" the texture row gets 2, the resolution, unit and frame rows get 3, and the
// preset itself is stored last.
void UIOption_Graphic::SetBaseOption(const std::string& name) {
    const auto value = ValueOf(name);
    if (!value || !ChooseTab(BaseOptionTabs, Curr_Graphic_BaseOption, *value, &UITabBase::CheckTab)) return;
    SetTextureOption(name);
    SetResolutuionOption(name);
    SetUnitOption(name);
    SetFrameOption(name);
    Options().SetBaseOption(*value);
}

void UIOption_Graphic::SetTextureOption(const std::string& name) {
    auto value = ValueOf(name);
    if (!value) return;
    *value = std::min(*value, kBestTexture);
    // Compared after the cap: with texture 2 selected, "3" becomes 2 and counts as no change, so
    // nothing is stored.
    if (ChooseTab(TextureOptionTabs, Curr_Graphic_TextureOption, *value, &UITabBase::CheckTab)) {
        Options().SetTextureOption(*value);
    }
}

void UIOption_Graphic::SetResolutuionOption(const std::string& name) {
    const auto value = ValueOf(name);
    // The option is stored only when ChooseTab reports a change. The && keeps *value from being
    // read when the text did not parse.
    if (value && ChooseTab(ResolutionOptionTabs, Curr_Graphic_ResolutionOption, *value, &UITabBase::CheckTab)) {
        Options().SetResolutionOption(*value);
    }
}

void UIOption_Graphic::SetUnitOption(const std::string& name) {
    const auto value = ValueOf(name);
    if (value && ChooseTab(UnitOptionTabs, Curr_Graphic_UnitOption, *value, &UITabBase::CheckTab)) {
        Options().SetUnitOption(*value);
    }
}

void UIOption_Graphic::SetFrameOption(const std::string& name) {
    const auto value = ValueOf(name);
    if (value && ChooseTab(FrameOptionTabs, Curr_Graphic_FrameOption, *value, &UITabBase::CheckTab)) {
        Options().SetFrameOption(*value);
    }
}

// The tab is the source of the new value: it is flipped first, and its state afterwards is stored.
// The three setters below work the same way.
void UIOption_Graphic::SetShadowOption() {
    Options().SetShadowOption(FlipCheckTab(ShadowOptionTab));
}

void UIOption_Graphic::SetEffectOption() {
    Options().SetEffectOption(FlipCheckTab(EffectOptionTab));
}

void UIOption_Graphic::SetSkillEffect() {
    Options().SetSkillEffectOption(FlipCheckTab(SkillEffectOptionTab));
}

void UIOption_Graphic::SetHitEffect() {
    Options().SetHitEffectOption(FlipCheckTab(HitEffectOptionTab));
}

// --- Sound ---

namespace {

using SOUND_TYPE = SoundManager::SOUND_TYPE;

constexpr const char* kThumbSprite = "sound_btn";
constexpr const char* kSilentThumbSprite = "sound_btn2";
constexpr const char* kSpeakerSprite = "sound_icon";
constexpr const char* kSilentSpeakerSprite = "sound_clear";

SoundManager::Channel& ChannelOf(int channel) {
    return SoundManager::instance->channels[channel];
}

void Apply(int channel) {
    SoundManager::instance->SetVolume_Type(static_cast<SOUND_TYPE>(channel));
}

}  // namespace

HALCYRA_COMPONENT(UIOption_Sound);

void UIOption_Sound::Describe(Type<UIOption_Sound>& type) {
    type.Base<UIOptionBase>();
    type.Field("slider_value", &UIOption_Sound::slider_value);
    type.Field("spr_mute", &UIOption_Sound::spr_mute);
    type.Field("label_volume", &UIOption_Sound::label_volume);
    type.Field("soundicon", &UIOption_Sound::soundicon);
    type.Method("ChangeVolume_Base", &UIOption_Sound::ChangeVolume_Base);
    type.Method("ChangeVolume_BGM", &UIOption_Sound::ChangeVolume_BGM);
    type.Method("ChangeVolume_Effect", &UIOption_Sound::ChangeVolume_Effect);
    type.Method("ChangeVolume_Voice", &UIOption_Sound::ChangeVolume_Voice);
    type.Method("ClickSoundOff_Base", &UIOption_Sound::ClickSoundOff_Base);
    type.Method("ClickSoundOff_Bgm", &UIOption_Sound::ClickSoundOff_Bgm);
    type.Method("ClickSoundOff_Effect", &UIOption_Sound::ClickSoundOff_Effect);
    type.Method("ClickSoundOff_Voice", &UIOption_Sound::ClickSoundOff_Voice);
}

// Each opening starts from the stored settings. All channels first get their volume and mute mark,
// then the controls are brought to uiVolume, so a muted channel still shows its slider's value.
void UIOption_Sound::Open() {
    UIOptionBase::Open();
    if (!SoundManager::instance) return;
    // Set only once there is a manager to load from, so OnHide does not save for a page that was
    // never opened.
    isShown_ = true;
    SoundManager::instance->LoadVolumeFromDeviec();
    for (int c = 0; c < DEF_SOUND_TYPE; ++c) {
        SoundManager::Channel& channel = ChannelOf(c);
        channel.volume = channel.isOff ? 0 : channel.uiVolume;
        ShowMute(c, channel.isOff);
        Apply(c);
    }
    for (int c = 0; c < DEF_SOUND_TYPE; ++c) {
        MoveSlider(c, ChannelOf(c).uiVolume);
        ShowVolume(c, ChannelOf(c).uiVolume);
    }
}

// Another page, the title bar, the back key or a closing of every screen: whichever way the page is left, what it
// changed is kept, since opening it again reads the stored settings.
void UIOption_Sound::OnHide() {
    // The exchange reads the flag and clears it in one step, so one opening leads to at most one
    // save.
    if (!std::exchange(isShown_, false) || !SoundManager::instance) return;
    SoundManager::instance->SaveVolumeToDevice();
}

// The value is remembered and shown even while the master is muted. Moving the slider to 0.4 then
// sets uiVolume to 0.4 and the label to 40, and volume follows when the mute is lifted.
void UIOption_Sound::ChangeVolume_Base(float value) {
    if (!SoundManager::instance) return;
    ChannelOf(SoundManager::BASE).uiVolume = value;
    ShowVolume(SoundManager::BASE, value);
    if (ChannelOf(SoundManager::BASE).isOff) return;
    ChannelOf(SoundManager::BASE).volume = value;
    Apply(SoundManager::BASE);
    for (int c = SoundManager::BGM; c <= SoundManager::VOICE; ++c) {
        SoundManager::Channel& channel = ChannelOf(c);
        channel.volume = channel.isOff ? 0 : channel.uiVolume;
        Apply(c);
    }
}

// uiVolume takes the slider's value in any case, but volume becomes 0 while the master or this
// channel is muted. The effects and voices handlers follow the same rule.
void UIOption_Sound::ChangeVolume_BGM(float value) {
    if (!SoundManager::instance) return;
    ChannelOf(SoundManager::BGM).uiVolume = value;
    ShowVolume(SoundManager::BGM, value);
    const bool isSilenced = ChannelOf(SoundManager::BASE).isOff || ChannelOf(SoundManager::BGM).isOff;
    ChannelOf(SoundManager::BGM).volume = isSilenced ? 0 : value;
    Apply(SoundManager::BGM);
}

void UIOption_Sound::ChangeVolume_Effect(float value) {
    if (!SoundManager::instance) return;
    ChannelOf(SoundManager::EFFECT).uiVolume = value;
    ShowVolume(SoundManager::EFFECT, value);
    const bool isSilenced = ChannelOf(SoundManager::BASE).isOff || ChannelOf(SoundManager::EFFECT).isOff;
    ChannelOf(SoundManager::EFFECT).volume = isSilenced ? 0 : value;
    Apply(SoundManager::EFFECT);
}

void UIOption_Sound::ChangeVolume_Voice(float value) {
    if (!SoundManager::instance) return;
    ChannelOf(SoundManager::VOICE).uiVolume = value;
    ShowVolume(SoundManager::VOICE, value);
    const bool isSilenced = ChannelOf(SoundManager::BASE).isOff || ChannelOf(SoundManager::VOICE).isOff;
    ChannelOf(SoundManager::VOICE).volume = isSilenced ? 0 : value;
    Apply(SoundManager::VOICE);
}

void UIOption_Sound::ClickSoundOff_Base() {
    if (!SoundManager::instance) return;
    SoundManager::Channel& master = ChannelOf(SoundManager::BASE);
    if (master.isOff) {
        ShowMute(SoundManager::BASE, false);
        master.isOff = false;
        master.volume = master.uiVolume;
        for (int c = SoundManager::BGM; c <= SoundManager::VOICE; ++c) {
            if (!ChannelOf(c).isOff) ChannelOf(c).volume = ChannelOf(c).uiVolume;
        }
    } else {
        ShowMute(SoundManager::BASE, true);
        // Has to come before ChangeVolume_Base below, which then stops after storing and showing
        // the 0. With the flag still false it would give the other channels their uiVolume again
        // and undo the zeros of the loop.
        master.isOff = true;
        for (int c = 0; c < DEF_SOUND_TYPE; ++c) ChannelOf(c).volume = 0;
        MoveSlider(SoundManager::BASE, 0);
        ChangeVolume_Base(0);
    }
    for (int c = 0; c < DEF_SOUND_TYPE; ++c) Apply(c);
}

void UIOption_Sound::ClickSoundOff_Bgm() {
    if (!SoundManager::instance) return;
    SoundManager::Channel& music = ChannelOf(SoundManager::BGM);
    if (music.isOff) {
        ShowMute(SoundManager::BGM, false);
        music.isOff = false;
        // While the master is muted the volume stays at 0, and ClickSoundOff_Base fills it in once
        // the master is back on.
        if (!ChannelOf(SoundManager::BASE).isOff) music.volume = music.uiVolume;
    } else {
        ShowMute(SoundManager::BGM, true);
        MoveSlider(SoundManager::BGM, 0);
        ChangeVolume_BGM(0);
        music.isOff = true;
        music.volume = 0;
    }
    Apply(SoundManager::BGM);
}

void UIOption_Sound::ClickSoundOff_Effect() {
    if (!SoundManager::instance) return;
    ChannelOf(SoundManager::EFFECT).isOff ? SwitchOn(SoundManager::EFFECT) : SwitchOff(SoundManager::EFFECT);
}

void UIOption_Sound::ClickSoundOff_Voice() {
    if (!SoundManager::instance) return;
    ChannelOf(SoundManager::VOICE).isOff ? SwitchOn(SoundManager::VOICE) : SwitchOff(SoundManager::VOICE);
}

// Sounds that already play keep their volume until the next change of volume.
void UIOption_Sound::SwitchOff(int channel) {
    ShowMute(channel, true);
    MoveSlider(channel, 0);
    if (channel == SoundManager::EFFECT) {
        ChangeVolume_Effect(0);
    } else {
        ChangeVolume_Voice(0);
    }
    ChannelOf(channel).isOff = true;
    ChannelOf(channel).volume = 0;
}

void UIOption_Sound::SwitchOn(int channel) {
    ShowMute(channel, false);
    ChannelOf(channel).isOff = false;
    if (!ChannelOf(SoundManager::BASE).isOff) ChannelOf(channel).volume = ChannelOf(channel).uiVolume;
}

void UIOption_Sound::ShowVolume(int channel, float value) {
    if (InRange(label_volume, channel) && label_volume[channel]) {
        label_volume[channel]->SetText(Format(kVolumeFormat, value * 100));
    }
    // The percentage is cut to a whole number, so anything below 1 counts as silent: 0.004 gives
    // 0.4, then 0, while 0.5 gives 50.
    const bool isSilent = Truncate<int>(value * 100) < 1;
    if (InRange(slider_value, channel) && slider_value[channel]) {
        if (const Ref<Node> thumb = slider_value[channel]->GetNode().Find("Thumb")) {
            if (const Ref<Sprite> sprite = thumb->Get<Sprite>()) {
                sprite->SetSprite(isSilent ? kSilentThumbSprite : kThumbSprite);
            }
        }
    }
    if (InRange(soundicon, channel) && soundicon[channel]) {
        soundicon[channel]->SetSprite(isSilent ? kSilentSpeakerSprite : kSpeakerSprite);
    }
}

void UIOption_Sound::MoveSlider(int channel, float value) {
    if (InRange(slider_value, channel) && slider_value[channel]) slider_value[channel]->SetValue(value);
}

void UIOption_Sound::ShowMute(int channel, bool isMuted) {
    if (InRange(spr_mute, channel) && spr_mute[channel]) spr_mute[channel]->SetActive(isMuted);
}

// --- System ---

HALCYRA_COMPONENT(UIOption_System);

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
    // The one field here marked Optional. Open does not fill this row, so the page can do without
    // it.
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
    const OptionManager& options = Options();
    ShowTabRow(HpPotionOptionTabs, Curr_HpPotionOption, options.GetSystemOption(OptionManager::HPPOTIONOPTION));
    ShowTabRow(HpPotionGradeOptionTabs, Curr_HpPotionGradeOption,
               options.GetSystemOption(OptionManager::HPPOTIONGRADEOPTION));
    ShowTabRow(MpPotionOptionTabs, Curr_MpPotionOption, options.GetSystemOption(OptionManager::MPPOTIONOPTION));
    ShowTabRow(MpPotionGradeOptionTabs, Curr_MpPotionGradeOption,
               options.GetSystemOption(OptionManager::MPPOTIONGRADEOPTION));
    ShowTabRow(SleepModeOptionTabs, Curr_SleepModeOption, options.GetSystemOption(OptionManager::SLEEPMODEOPTION));
    // A stored number outside 15 to 30 is pulled to the nearer end, so 0 is shown as 15.
    // std::clamp returns a reference and the upper bound is a temporary, so the result has to be
    // copied within this statement, as it is here.
    Curr_SightRange =
        std::clamp(options.GetSystemOption(OptionManager::SIGHTOPTION), kNearestSight, kNearestSight + kSightSpan);
    ShowSightRange();
    if (sightRangeSlider) {
        // The reverse of SetSightRange: 24 metres gives 9 / 15 = 0.6. The cast comes before the
        // division, because whole numbers would give 0 for everything below 30.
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

void UIOption_System::SetHpPotionOption(const std::string& name) {
    const auto value = ByteOf(name);
    if (value && ChooseTab(HpPotionOptionTabs, Curr_HpPotionOption, *value, &UITabBase::CheckTab)) {
        Options().SetHpPotionOption(*value);
    }
}

void UIOption_System::SetHpPotionGradeOption(const std::string& name) {
    const auto value = ByteOf(name);
    // The two grade rows flip with Toggle where the other rows use CheckTab. ChooseTab applies the
    // same flip to the old tab and the new one.
    if (value && ChooseTab(HpPotionGradeOptionTabs, Curr_HpPotionGradeOption, *value, &UITabBase::Toggle)) {
        Options().SetHpPotionGradeOption(*value);
    }
}

void UIOption_System::SetMpPotionOption(const std::string& name) {
    const auto value = ByteOf(name);
    if (value && ChooseTab(MpPotionOptionTabs, Curr_MpPotionOption, *value, &UITabBase::CheckTab)) {
        Options().SetMpPotionOption(*value);
    }
}

void UIOption_System::SetMpPotionGradeOption(const std::string& name) {
    const auto value = ByteOf(name);
    if (value && ChooseTab(MpPotionGradeOptionTabs, Curr_MpPotionGradeOption, *value, &UITabBase::Toggle)) {
        Options().SetMpPotionGradeOption(*value);
    }
}

// Does ChooseTab's work without its early return, so a press on the selected value still reaches
// the manager.
void UIOption_System::SetSleepModeOption(const std::string& name) {
    const auto value = ByteOf(name);
    if (!value) return;
    if (IsTab(SleepModeOptionTabs, Curr_SleepModeOption)) SleepModeOptionTabs[Curr_SleepModeOption]->CheckTab();
    Curr_SleepModeOption = *value;
    if (IsTab(SleepModeOptionTabs, Curr_SleepModeOption)) SleepModeOptionTabs[Curr_SleepModeOption]->CheckTab();
    Options().SetSleepModeOption(*value);
}

// Open does not set this row's selection, so it starts at -1 and the first press flips only the
// new tab.
void UIOption_System::SetSightRangeOption(const std::string& name) {
    const auto value = ValueOf(name);
    if (value && ChooseTab(SightRangeOptionTabs, Curr_SightRangeOption, *value, &UITabBase::CheckTab)) {
        Options().SetSightRangeOption(*value);
    }
}

// Truncation gives whole metres, and the last one is reached only at the very end of the slider:
// 0.5 gives 15 + 7 = 22, 0.99 gives 15 + 14 = 29, and 1 gives 30. The value is not clamped here,
// so it has to lie within 0 to 1.
void UIOption_System::SetSightRange(float value) {
    Curr_SightRange = kNearestSight + Truncate<int>(value * kSightSpan);
    ShowSightRange();
    Options().SetSightRange(Curr_SightRange);
}

// This setter and the seven after it store the state their check tab has after the flip, each
// under its own option.
void UIOption_System::SetPartyInviteOption() {
    Options().SetPartyInviteOption(FlipCheckTab(PartyInviteOptionTab));
}

void UIOption_System::SetPartyAcceptOption() {
    Options().SetPartyAcceptOption(FlipCheckTab(PartyAccpetOptionTab));
}

void UIOption_System::SetGuildInviteOption() {
    Options().SetGuildInviteOption(FlipCheckTab(GuildInviteOptionTab));
}

void UIOption_System::SetWhisperOption() {
    Options().SetWhisperOption(FlipCheckTab(WhisperOptionTab));
}

void UIOption_System::SetAutoRevivalOption() {
    Options().SetAutoRevivalOption(FlipCheckTab(AutoRevivalOptionTab));
}

void UIOption_System::SetImmediatelyRevivalOption() {
    Options().SetImmediatelyRevivalOption(FlipCheckTab(immediatelyRevivalOptionTab));
}

void UIOption_System::SetMySkillRangeViewOption() {
    Options().SetMySkillRangeViewOption(FlipCheckTab(MySkillRangeViewOptionTab));
}

void UIOption_System::SetTargetSkillRangeViewOption() {
    Options().SetTargetSkillRangeViewOption(FlipCheckTab(TargetSkillRangeViewOptionTab));
}

// The number comes from Curr_SightRange, so the callers set that first; 22 is written as "22m".
void UIOption_System::ShowSightRange() {
    if (sightRangeLabel) sightRangeLabel->SetText(std::to_string(Curr_SightRange) + "m");
}

}  // namespace halcyra
