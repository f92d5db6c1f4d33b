// The loudspeakers, through OpenAL.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/audio/sound_clip.h"

namespace halcyra {

// How one sound is heard at this moment.
struct VoiceSettings {
    float volume = 1;
    bool loop = false;
    // In the listener's space; at zero a sound is neither panned nor quieter.
    Vec3 position = kZero;
    // Beyond the first distance the volume falls with the distance, down to what it is at the second.
    float minDistance = 1;
    float maxDistance = 500;
};

class AudioDevice {
public:
    using Voice = uint32_t;
    static constexpr Voice kNoVoice = 0;
    static constexpr int kOfflineSampleRate = 22050;

    // Null when the machine has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    // One that is heard only through Render.
    static std::unique_ptr<AudioDevice> OpenOffline();
    ~AudioDevice();

    // kNoVoice when too many are playing. Every voice has to be stopped, also after it has ended.
    Voice Start(const std::shared_ptr<SoundClip>& clip, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    bool IsSounding(Voice voice) const;
    void Stop(Voice voice);

    // The next stereo frames of an offline device.
    std::vector<int16_t> Render(int frames);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
    std::map<std::shared_ptr<SoundClip>, uint32_t> buffers_;
};

}  // namespace halcyra
