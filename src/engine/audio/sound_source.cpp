/*
 * Keeps a list of voices for each source and brings it in line with the audio device. Play and
 * PlayOnce only append a voice stamped with real time; Refresh then drops what has ended, starts
 * what is new and adjusts the rest. Sources and listeners register with Audio while they are
 * shown.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"

namespace halcyra {

HALCYRA_COMPONENT(SoundSource);
HALCYRA_COMPONENT(SoundListener);

void SoundSource::Describe(Type<SoundSource>& type) {
    type.Field("clip", &SoundSource::clip);
    type.Field("volume", &SoundSource::volume_);
    type.Field("loop", &SoundSource::loop);
    type.Field("autoPlay", &SoundSource::autoPlay);
    type.Field("spatial", &SoundSource::spatial);
    type.Field("minDistance", &SoundSource::minDistance);
    type.Field("maxDistance", &SoundSource::maxDistance);
    type.Method("PlayClip", &SoundSource::Play);
}

void SoundSource::OnShow() {
    Audio::instance->sources_.Add(*this);
    if (autoPlay) Play();
}

void SoundSource::OnHide() {
    Stop();
    Audio::instance->sources_.Remove(*this);
}

template <class Predicate>
void SoundSource::StopVoices(Predicate shouldStop) {
    // The device is told first, because the handle is lost with the entry. A handle only ever
    // comes from a device, so voices without one need no device here.
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!shouldStop(voice)) return false;
        if (voice.handle != AudioDevice::kNoVoice) Audio::instance->Device()->Stop(voice.handle);
        return true;
    });
}

void SoundSource::Play() {
    // This comes before the check below, so an empty clip or a hidden source still ends the
    // earlier Play.
    StopVoices([](const Voice& voice) { return !voice.once; });
    if (clip && Shown()) voices_.push_back({clip, false, Time::Real()});
}

void SoundSource::PlayOnce(std::shared_ptr<SoundClip> sound) {
    if (sound && Shown()) voices_.push_back({std::move(sound), true, Time::Real()});
}

void SoundSource::Stop() {
    StopVoices([](const Voice&) { return true; });
}

void SoundSource::Refresh() {
    StopVoices([this](const Voice& voice) { return HasEnded(voice); });
    AudioDevice* device = Audio::instance->Device();
    if (!device) return;
    for (Voice& voice : voices_) {
        // A voice counts as started even if the device gives it no handle, so it is not tried
        // again and simply runs out by the clock.
        if (!std::exchange(voice.started, true)) {
            voice.handle = device->Start(voice.clip, Settings(voice));
        } else if (voice.handle != AudioDevice::kNoVoice) {
            device->Adjust(voice.handle, Settings(voice));
        }
    }
}

VoiceSettings SoundSource::Settings(const Voice& voice) const {
    const Audio& audio = *Audio::instance;
    VoiceSettings settings{volume_ * audio.Volume(), loop && !voice.once, kZero, minDistance, maxDistance};
    if (spatial && !audio.listeners_.empty()) {
        const Node& ear = audio.listeners_.back()->GetNode();
        // The offset is turned into the listener's own axes, so that panning follows the way it
        // faces.
        settings.position = glm::inverse(ear.Rotation()) * (GetNode().Position() - ear.Position());
    }
    return settings;
}

bool SoundSource::HasEnded(const Voice& voice) const {
    // A clip of 2 seconds started at 10 cannot end before 12. A looping voice goes on until it is
    // stopped or `loop` is cleared.
    if ((loop && !voice.once) || Time::Real() - voice.startTime < voice.clip->Length()) return false;
    // After a long frame the device is behind the clock, and the sound's tail should still be heard.
    return voice.handle == AudioDevice::kNoVoice || !Audio::instance->Device()->IsSounding(voice.handle);
}

void SoundListener::OnShow() {
    Audio::instance->listeners_.push_back(this);
}

void SoundListener::OnHide() {
    std::erase(Audio::instance->listeners_, this);
}

}  // namespace halcyra
