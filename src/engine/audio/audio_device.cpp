/*
 * Plays clips through an OpenAL device and context, where each voice is an OpenAL source. Start
 * uploads a clip's samples into a buffer the first time and shares that buffer among later voices
 * of the clip. The al calls name no context and act on the current one, which Open sets before it
 * hands out a device.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace halcyra {

struct AudioDevice::Handles {
    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto handles = std::make_unique<Handles>();
        // From here on the handles own the device, so each early return below closes it through
        // the destructor.
        handles->device = device;
        handles->context = alcCreateContext(device, attributes);
        if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
    }

    ~Handles() {
        // The order matters: a context should not be current when it is destroyed, and a device
        // cannot be closed while it still has a context.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    return Handles::Open(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenOffline() {
    // Pairs of attribute and value, ended by a zero. Render relies on this format of two 16-bit
    // samples per frame.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_SHORT_SOFT,
                                  ALC_FREQUENCY,
                                  kOfflineSampleRate,
                                  0};
    return Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

AudioDevice::~AudioDevice() {
    // Runs before the members are destroyed, so the context is still there to delete the buffers
    // in.
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

AudioDevice::Voice AudioDevice::Start(const std::shared_ptr<SoundClip>& clip, const VoiceSettings& settings) {
    // A clip seen for the first time gets a 0 here, which OpenAL uses for no buffer. The key
    // shares ownership of the clip, so its address cannot pass to another clip while the buffer
    // exists.
    ALuint& buffer = buffers_[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                     ALsizei(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    }
    Voice voice = kNoVoice;
    alGenSources(1, &voice);
    // When OpenAL has no source left it writes nothing, and the voice is still kNoVoice.
    if (voice == kNoVoice) return voice;
    alSourcei(voice, AL_BUFFER, ALint(buffer));
    // Makes OpenAL take the position as relative to the listener, as VoiceSettings gives it.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    Adjust(voice, settings);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    alSourcef(voice, AL_GAIN, settings.volume);
    alSourcei(voice, AL_LOOPING, settings.loop);
    // OpenAL's listener looks along -z.
    alSource3f(voice, AL_POSITION, settings.position.x, settings.position.y, -settings.position.z);
    alSourcef(voice, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(voice, AL_MAX_DISTANCE, settings.maxDistance);
}

bool AudioDevice::IsSounding(Voice voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::Stop(Voice voice) {
    // Deleting a source also stops it if it is still playing.
    alDeleteSources(1, &voice);
}

std::vector<int16_t> AudioDevice::Render(int frames) {
    // One second is 22050 frames, hence 44100 samples.
    std::vector<int16_t> samples(size_t(frames) * 2);
    alcRenderSamplesSOFT(handles_->device, samples.data(), frames);
    return samples;
}

}  // namespace halcyra
