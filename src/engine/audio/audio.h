// The sound output of a run. Until a device is opened, and on a machine without one, sounds play unheard.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/global.h"
#include "engine/scene/live_list.h"

namespace halcyra {

class Audio {
public:
    static constexpr Global<Audio> instance{};

    Audio();

    // A run keeps the first device that it gets.
    void OpenDevice();
    void UseDevice(std::unique_ptr<AudioDevice> device);
    // Null when there is none.
    AudioDevice* Device() const { return device_.get(); }

    // Multiplies the volume of every source; held within 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = Clamp01(volume); }

    // Plays a sound of the interface on a source of its own, which outlasts screens and scenes and is destroyed when
    // the sound has ended. Empty for a null clip.
    Ref<SoundSource> PlayInterfaceSound(std::shared_ptr<SoundClip> clip, float volume = 1);

private:
    friend class SoundSource;
    friend class SoundListener;

    void Refresh();

    std::unique_ptr<AudioDevice> device_;
    float volume_ = 1;
    LiveList<SoundSource> sources_;
    std::vector<SoundListener*> listeners_;
    std::vector<Ref<SoundSource>> interfaceSounds_;
};

}  // namespace halcyra
