/*
 * Holds the output device and, once per frame in the late phase, refreshes the sources and clears
 * away interface sounds that have ended. Constructing it needs a current Engine to register with.
 */
#include "engine/audio/audio.h"

#include "base/log.h"
#include "engine/scene/engine.h"

namespace halcyra {

Audio::Audio() {
    Engine::Current().AddSystem(Phase::Late, "sound", [this] { Refresh(); });
}

void Audio::OpenDevice() {
    // After a failure the device is still null, so a later call tries again.
    if (!device_) device_ = AudioDevice::OpenSpeakers();
    if (!device_) LogInfo("There is no sound device; the game runs silently");
}

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
    if (!device_) device_ = std::move(device);
}

Ref<SoundSource> Audio::PlayInterfaceSound(std::shared_ptr<SoundClip> clip, float volume) {
    if (!clip) return {};
    const Ref<Node> node = Node::Create("InterfaceSound");
    node->KeepAcrossScenes();
    const Ref<SoundSource> source = node->Add<SoundSource>();
    source->clip = std::move(clip);
    source->SetVolume(volume);
    source->Play();
    interfaceSounds_.push_back(source);
    return source;
}

void Audio::Refresh() {
    sources_.ForEach([](SoundSource& source) { source.Refresh(); });
    for (const Ref<SoundSource>& source : interfaceSounds_) {
        if (source && !source->IsPlaying()) source->GetNode().DestroyNow();
    }
    // Drops the sources destroyed just above as well as those whose node was destroyed elsewhere.
    std::erase(interfaceSounds_, nullptr);
}

}  // namespace halcyra
