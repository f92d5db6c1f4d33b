/*
 * Connects the sliders and mute buttons of four sound channels with SoundManager, which holds the
 * values. In each channel uiVolume is the slider's position, volume is what takes effect, and
 * isOff is the mute, so a slider can move while its channel stays silent. Open loads the stored
 * settings and shows them, the handlers change the channels and pass them on through Apply, and
 * OnHide saves them.
 */
#include "presentation/options/ui_option_sound.h"

#include "base/checked.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "presentation/sound/sound_manager.h"

namespace halcyra {
namespace {

using SOUND_TYPE = SoundManager::SOUND_TYPE;

constexpr const char* kVolumeFormat = "{0:n0}";
constexpr const char* kThumbSprite = "sound_btn";
constexpr const char* kSilentThumbSprite = "sound_btn2";
constexpr const char* kSpeakerSprite = "sound_icon";
constexpr const char* kSilentSpeakerSprite = "sound_clear";

// Nothing is checked here: the public methods and OnHide test SoundManager::instance first, and
// channel has to be 0 to 3.
SoundManager::Channel& ChannelOf(int channel) {
    return SoundManager::instance->channels[channel];
}

// Has to follow the write to the channel's volume. The cast relies on the channel numbers being
// the SOUND_TYPE values.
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

void UIOption_Sound::Open() {
    UIOptionBase::Open();
    if (!SoundManager::instance) return;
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
    // Clearing the flag while reading it means a second hide saves nothing until the page is
    // opened again.
    if (!std::exchange(isShown_, false) || !SoundManager::instance) return;
    SoundManager::instance->SaveVolumeToDevice();
}

void UIOption_Sound::ChangeVolume_Base(float value) {
    if (!SoundManager::instance) return;
    ChannelOf(SoundManager::BASE).uiVolume = value;
    ShowVolume(SoundManager::BASE, value);
    // A muted master keeps the new position in uiVolume only; the other channels are left alone.
    if (ChannelOf(SoundManager::BASE).isOff) return;
    ChannelOf(SoundManager::BASE).volume = value;
    Apply(SoundManager::BASE);
    // The channels get their own uiVolume, without the master's value multiplied in here. The loop
    // relies on BGM to VOICE being consecutive.
    for (int c = SoundManager::BGM; c <= SoundManager::VOICE; ++c) {
        SoundManager::Channel& channel = ChannelOf(c);
        channel.volume = channel.isOff ? 0 : channel.uiVolume;
        Apply(c);
    }
}

void UIOption_Sound::ChangeVolume_BGM(float value) {
    if (!SoundManager::instance) return;
    ChannelOf(SoundManager::BGM).uiVolume = value;
    ShowVolume(SoundManager::BGM, value);
    // With only the master off and value 0.7, uiVolume is 0.7 and volume 0; ClickSoundOff_Base
    // copies the 0.7 across later.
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

// The other channels' isOff flags are left as they are, so lifting the master's mute brings back
// just those not muted themselves. With music muted and voices at 0.6, music stays at 0 and voices
// return to 0.6.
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
        // Set before ChangeVolume_Base(0) so that the call returns early. Otherwise its loop would
        // refill the volumes that are zeroed next.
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
        if (!ChannelOf(SoundManager::BASE).isOff) music.volume = music.uiVolume;
    } else {
        ShowMute(SoundManager::BGM, true);
        MoveSlider(SoundManager::BGM, 0);
        // Sets uiVolume to 0 as well, so the earlier position is not kept. Lifting the mute starts
        // from 0, or from where the slider was moved meanwhile.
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
    // Any channel other than EFFECT goes to the voices' handler, so this method fits only EFFECT
    // and VOICE.
    if (channel == SoundManager::EFFECT) {
        ChangeVolume_Effect(0);
    } else {
        ChangeVolume_Voice(0);
    }
    ChannelOf(channel).isOff = true;
    ChannelOf(channel).volume = 0;
}

// The volume is written but not applied here, so it reaches SetVolume_Type with the channel's next
// Apply. While the master is muted it stays at 0.
void UIOption_Sound::SwitchOn(int channel) {
    ShowMute(channel, false);
    ChannelOf(channel).isOff = false;
    if (!ChannelOf(SoundManager::BASE).isOff) ChannelOf(channel).volume = ChannelOf(channel).uiVolume;
}

// Label, thumb and speaker icon are checked separately, so a short array or an empty slot drops
// just that part of the display.
void UIOption_Sound::ShowVolume(int channel, float value) {
    if (InRange(label_volume, channel) && label_volume[channel]) {
        label_volume[channel]->SetText(Format(kVolumeFormat, value * 100));
    }
    // Truncated, so 0.004 becomes 0 and shows the silent pictures, while 0.02 does not.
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

}  // namespace halcyra
