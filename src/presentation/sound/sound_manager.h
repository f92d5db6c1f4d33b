// Plays the sound table's music, effects and voices, and keeps the volumes of their channels.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace halcyra {

class SoundSource;
struct SoundClip;

class SoundManager : public Component {
public:
    enum SOUND_TYPE : int { BASE, BGM, EFFECT, VOICE };

    struct Channel {
        bool isOff = false;
        float volume = 0;    // as applied: 0 while the channel or the master is off
        float uiVolume = 0;  // where its slider stands
    };

    // How far from the player a sound is still played.
    static constexpr float DEF_MAX_DISTANCE_SOUND = 13;
    // For PlaySound_BGM.
    static constexpr int kMusicOfMap = -1;

    static inline Ref<SoundManager> instance;
    static void Describe(Type<SoundManager>& type);

    void LoadVolumeFromDeviec();
    void SaveVolumeToDevice() const;
    // Applies a channel's volume to what is playing.
    void SetVolume_Type(SOUND_TYPE type);

    // What is playing fades out first.
    void PlaySound_BGM(int sound_index, bool isFadeIn);
    void Stop_BGM();
    void ClearSound();

    void RunSound(int soundNum);
    void RunSound(int soundNum, Vec3 position);
    // The source that plays it; empty when nothing does.
    Ref<SoundSource> RunVoice(int soundNum);
    void PlayOneShotClip(std::shared_ptr<SoundClip> clip, Vec3 position);
    void PlaySound_Loop(std::shared_ptr<SoundClip> clip, Vec3 position);
    void PlaySound_Ambience(Vec3 position);

    // By SOUND_TYPE.
    std::array<Channel, 4> channels;
    // Takes the listener out of earshot while a map loads.
    bool isMuteEffectSound = false;

    std::shared_ptr<SoundClip> BGM_Intro;
    Ref<SoundSource> source_bgm;
    Ref<SoundSource> source_voice;
    Ref<SoundSource> source_ui;
    std::vector<Ref<SoundSource>> goList_SoundEffect;
    std::vector<Ref<SoundSource>> goList_Ambience;

private:
    void OnCreate() override;
    void Update() override;

    bool IsSilenced(SOUND_TYPE type) const { return channels[BASE].isOff || channels[type].isOff; }
    bool PlayFlat(int soundNum, SOUND_TYPE type, SoundSource& source);
    SoundSource& PlayAt(std::string name, std::shared_ptr<SoundClip> clip, Vec3 position);
    void SetEffectsVolume(float volume);
    bool StartMusic(const std::string& path);
    Routine RunBGM(std::string path, bool isFadeIn);
    Routine FadeOutSound();
    Routine FadeInSound();

    bool wasAmbienceKeyHeld_ = false;
};

// Plays the ambient sound at its place in a map.
class Sound_Ambient : public Component {
private:
    void OnCreate() override;
};

}  // namespace halcyra
