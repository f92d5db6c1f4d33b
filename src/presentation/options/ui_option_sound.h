// The sound page of the options window: a volume slider and a switch for each channel.
#pragma once

#include <vector>

#include "presentation/options/ui_option_base.h"

namespace halcyra {

class Label;
class Slider;
class Sprite;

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

}  // namespace halcyra
