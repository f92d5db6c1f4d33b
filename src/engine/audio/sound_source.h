// Plays sounds, everywhere alike or from its node's place. Its clock is real time, with or without a device.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace halcyra {

// Hiding it stops it, and a hidden one starts nothing.
class SoundSource : public Component {
public:
    static void Describe(Type<SoundSource>& type);

    // `clip` from its start, in place of an earlier Play.
    void Play();
    // On top of whatever is playing; never looped.
    void PlayOnce(std::shared_ptr<SoundClip> sound);
    void Stop();
    bool IsPlaying() const { return !voices_.empty(); }

    float Volume() const { return volume_; }
    // Held within 0 to 1.
    void SetVolume(float volume) { volume_ = Clamp01(volume); }

    // The engine calls this once a frame, so that changes are heard from the end of the frame on.
    void Refresh();

    std::shared_ptr<SoundClip> clip;
    bool loop = false;
    // Plays whenever it is shown.
    bool autoPlay = false;
    // Panned, and quieter in proportion to its distance from the listener between these two distances.
    bool spatial = false;
    float minDistance = 3;
    float maxDistance = 500;

private:
    struct Voice {
        std::shared_ptr<SoundClip> clip;
        bool once = false;
        double startTime = 0;
        // It reaches the device at the end of the frame, when its volume and place have been set.
        bool started = false;
        AudioDevice::Voice handle = AudioDevice::kNoVoice;
    };

    void OnShow() override;
    void OnHide() override;

    VoiceSettings Settings(const Voice& voice) const;
    bool HasEnded(const Voice& voice) const;
    template <class Predicate>
    void StopVoices(Predicate shouldStop);

    float volume_ = 1;
    std::vector<Voice> voices_;
};

// The ear for spatial sounds. The one that was shown last counts; without any they are heard as flat ones.
class SoundListener : public Component {
private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
