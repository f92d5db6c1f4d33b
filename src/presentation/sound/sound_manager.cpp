/*
 * Turns sound numbers into table rows, loads their clips and plays them on one of two kinds of
 * source. Music, flat sounds and voices use three lasting sources on the manager's node, while
 * placed sounds get a node of their own and are enlisted so that later volume changes reach them.
 * The stored settings fill the channels at creation, before a source takes its volume from them.
 * Music changes run as routines over several frames, fading the one music source out before it
 * takes the next clip.
 */
#include "presentation/sound/sound_manager.h"

#include "app/resources/resource_manager.h"
#include "base/log.h"
#include "data/tables/game_tables.h"
#include "data/tables/sound_table.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/platform/settings.h"
#include "engine/platform/user_input.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Sound;
using TXGameTable::XML_Sound_Table;

struct StoredChannel {
    const char* offKey;
    const char* volumeKey;
    const char* sliderKey;
    float firstVolume;
};

// Indexed like channels, so the rows must stay in the order of SOUND_TYPE: base, music, effects,
// voices.
constexpr std::array<StoredChannel, 4> kStoredChannels{{
    {"SOUND_OFF_BASE", "VOLUME_BASE", "UI_VOLUME_BASE", 1},
    {"SOUND_OFF_BGM", "VOLUME_BGM", "UI_VOLUME_BGM", 0.5f},
    {"SOUND_OFF_EFFECT", "VOLUME_EFFECT", "UI_VOLUME_EFFECT", 0.8f},
    {"SOUND_OFF_VOICE", "VOLUME_VOICE", "UI_VOLUME_VOICE", 0.8f},
}};

constexpr float kFadeSeconds = 3;
constexpr Vec3 kOutOfEarshot{-1000, -1000, -1000};
constexpr int kAmbientSound = 0;
constexpr int kAmbienceKeySound = 5;

Row<XML_Sound> FindSound(int index) {
    const auto table = GetTable<XML_Sound_Table>();
    return table ? table->Find(index) : nullptr;
}

Row<XML_Sound> FindMusicOfMap() {
    const auto table = GetTable<XML_Sound_Table>();
    const Shared<PlayerData> player = LocalPlayer();
    return table ? FindRow(table->lagacy_sound, &XML_Sound::map, player ? player->nMapID() : 0) : nullptr;
}

std::shared_ptr<SoundClip> LoadFirstClip(int index) {
    const Row<XML_Sound> row = FindSound(index);
    return row ? ResourceManager::instance->LoadSound(row->path1) : nullptr;
}

// The rolls are independent and the third path wins. If they fall evenly and the three paths are
// filled, the third plays half of the time, the second a quarter and the first a quarter. An empty
// second or third path is passed over.
const std::string& ChooseVariant(const XML_Sound& row) {
    const bool takesSecond = !row.path2.empty() && Random().Float() > 0.5f;
    const bool takesThird = !row.path3.empty() && Random().Float() > 0.5f;
    if (takesThird) return row.path3;
    return takesSecond ? row.path2 : row.path1;
}

Ref<Node> OwnBody() {
    const Shared<ObjectData> object = LocalObject();
    return object ? object->gameObject : nullptr;
}

// Sources of destroyed nodes leave empty references behind; dropping them at each addition keeps
// the list from growing with every sound played.
void Enlist(std::vector<Ref<SoundSource>>& list, Ref<SoundSource> source) {
    std::erase_if(list, [](const Ref<SoundSource>& entry) { return !entry; });
    list.push_back(source);
}

}  // namespace

HALCYRA_COMPONENT(SoundManager);
HALCYRA_COMPONENT(Sound_Ambient);

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("BGM_Intro", &SoundManager::BGM_Intro);
    type.Method("SaveVolumeToDevice", &SoundManager::SaveVolumeToDevice);
}

void SoundManager::OnCreate() {
    instance = this;
    GetNode().KeepAcrossScenes();
    LoadVolumeFromDeviec();
    source_ui = GetNode().Add<SoundSource>();
    source_voice = GetNode().Add<SoundSource>();
    source_bgm = GetNode().Add<SoundSource>();

    // This overwrites the loaded volumes in memory, while uiVolume keeps the slider's place. A
    // master that is off mutes the four channels, so the music's own flag matters here only when
    // the master is on.
    if (channels[BASE].isOff) {
        for (Channel& channel : channels) channel.volume = 0;
    } else if (channels[BGM].isOff) {
        channels[BGM].volume = 0;
    }
    source_bgm->SetVolume(channels[BGM].volume);
    source_bgm->clip = BGM_Intro;
    source_bgm->loop = true;
    if (BGM_Intro) source_bgm->Play();
}

void SoundManager::Update() {
    const Ref<Node> body = OwnBody();
    if (!body) return;
    GetNode().SetPosition(isMuteEffectSound ? kOutOfEarshot : body->Position());
    if (!isMuteEffectSound) GetNode().SetRotation(body->Rotation());

    const bool isHeld = UserInput::instance->IsHeld(Key::PageUp);
    // Fires on release: the exchange yields the state of the last update while storing this one,
    // so held and then not held plays once. It stands first in the condition so that the state is
    // stored whether or not the key is down.
    if (std::exchange(wasAmbienceKeyHeld_, isHeld) && !isHeld) PlaySound_Ambience(LocalObject()->orgPos.pos);
}

void SoundManager::LoadVolumeFromDeviec() {
    for (size_t i = 0; i < channels.size(); ++i) {
        const StoredChannel& stored = kStoredChannels[i];
        channels[i] = {.isOff = Settings::instance->GetInt(stored.offKey) == 1,
                       .volume = Clamp01(Settings::instance->GetFloat(stored.volumeKey, stored.firstVolume)),
                       .uiVolume = Clamp01(Settings::instance->GetFloat(stored.sliderKey, stored.firstVolume))};
    }
    Audio::instance->SetVolume(channels[BASE].volume);
}

void SoundManager::SaveVolumeToDevice() const {
    for (size_t i = 0; i < channels.size(); ++i) {
        Settings::instance->SetInt(kStoredChannels[i].offKey, channels[i].isOff ? 1 : 0);
        Settings::instance->SetFloat(kStoredChannels[i].volumeKey, channels[i].volume);
        Settings::instance->SetFloat(kStoredChannels[i].sliderKey, channels[i].uiVolume);
    }
    LogDebug("Save - sound volume ");
}

void SoundManager::SetVolume_Type(SOUND_TYPE type) {
    const float master = channels[BASE].volume;
    switch (type) {
        case BASE:
            Audio::instance->SetVolume(master);
            source_bgm->SetVolume(channels[BGM].volume);
            source_voice->SetVolume(channels[VOICE].volume);
            SetEffectsVolume(channels[EFFECT].volume);
            break;
        case BGM: source_bgm->SetVolume(channels[BGM].volume * master); break;
        case EFFECT: SetEffectsVolume(channels[EFFECT].volume * master); break;
        case VOICE: source_voice->SetVolume(channels[VOICE].volume * master); break;
    }
}

void SoundManager::PlaySound_BGM(int sound_index, bool isFadeIn) {
    const Row<XML_Sound> row = sound_index == kMusicOfMap ? FindMusicOfMap() : FindSound(sound_index);
    // A missing row and an empty path both mean silence, so music that is still playing is faded
    // out instead of being replaced.
    if (row && !row->path1.empty()) {
        StartRoutine(isFadeIn ? "RunBGM_Fade_In" : "RunBGM", RunBGM(row->path1, isFadeIn));
    } else if (source_bgm->IsPlaying()) {
        StartRoutine("FadeOutSound", FadeOutSound());
    }
}

void SoundManager::Stop_BGM() {
    source_bgm->Stop();
}

void SoundManager::ClearSound() {
    source_voice->clip = nullptr;
    source_ui->clip = nullptr;
}

void SoundManager::RunSound(int soundNum) {
    PlayFlat(soundNum, EFFECT, *source_ui);
}

Ref<SoundSource> SoundManager::RunVoice(int soundNum) {
    return PlayFlat(soundNum, VOICE, *source_voice) ? source_voice : nullptr;
}

// Picks among the row's variants, unlike the flat overload, which plays the first path. The checks
// for a missing clip and for distance follow in PlayOneShotClip.
void SoundManager::RunSound(int soundNum, Vec3 position) {
    const Row<XML_Sound> row = IsSilenced(EFFECT) ? nullptr : FindSound(soundNum);
    if (row) PlayOneShotClip(ResourceManager::instance->LoadSound(ChooseVariant(*row)), position);
}

void SoundManager::PlayOneShotClip(std::shared_ptr<SoundClip> clip, Vec3 position) {
    if (!clip || IsSilenced(EFFECT)) return;
    const Ref<Node> body = OwnBody();
    // Distance is judged before a node is made: exactly 13 still plays, and without a body the
    // distance is not checked.
    if (body && Distance(body->Position(), position) > DEF_MAX_DISTANCE_SOUND) return;

    SoundSource& source = PlayAt("OneshotAudio", clip, position);
    source.spatial = true;
    source.maxDistance = DEF_MAX_DISTANCE_SOUND;
    source.GetNode().DestroyAfter(clip->Length());
}

void SoundManager::PlaySound_Loop(std::shared_ptr<SoundClip> clip, Vec3 position) {
    const Ref<Node> body = OwnBody();
    if (!clip || !body) return;
    // Falls evenly from 1 at the player to 0 at 13: at a distance of 3.25 it is (13 - 3.25) / 13 =
    // 0.75. From 13 on nothing is created.
    const float nearness = (DEF_MAX_DISTANCE_SOUND - Distance(body->Position(), position)) / DEF_MAX_DISTANCE_SOUND;
    if (nearness <= 0) return;

    SoundSource& source = PlayAt("goLoopAudio", clip, position);
    source.loop = true;
    source.SetVolume(nearness);
    source.GetNode().DestroyAfter(clip->Length());
}

void SoundManager::PlaySound_Ambience(Vec3 position) {
    if (IsSilenced(EFFECT)) return;
    if (const auto clip = LoadFirstClip(kAmbienceKeySound)) PlayAt("goAmbience", clip, position);
}

// The silence check comes first, so a silenced channel loads no clip. On false the source is
// untouched, and RunVoice returns an empty reference.
bool SoundManager::PlayFlat(int soundNum, SOUND_TYPE type, SoundSource& source) {
    const auto clip = IsSilenced(type) ? nullptr : LoadFirstClip(soundNum);
    if (!clip) return false;
    source.clip = clip;
    source.SetVolume(channels[type].volume);
    source.PlayOnce(clip);
    return true;
}

// The source is already playing when this returns, and callers adjust it afterwards. They also
// check the clip for null beforehand, as nothing here does.
SoundSource& SoundManager::PlayAt(std::string name, std::shared_ptr<SoundClip> clip, Vec3 position) {
    const Ref<Node> node = Node::Create(std::move(name));
    node->SetPosition(position);
    const Ref<SoundSource> source = node->Add<SoundSource>();
    source->clip = std::move(clip);
    source->SetVolume(channels[EFFECT].volume);
    source->Play();
    Enlist(goList_SoundEffect, source);
    return *source;
}

void SoundManager::SetEffectsVolume(float volume) {
    for (const Ref<SoundSource>& source : goList_SoundEffect) {
        if (source) source->SetVolume(volume);
    }
}

bool SoundManager::StartMusic(const std::string& path) {
    const auto clip = ResourceManager::instance->LoadSound(path);
    if (!clip) {
        source_bgm->Stop();
        return false;
    }
    source_bgm->clip = clip;
    source_bgm->loop = true;
    source_bgm->Play();
    return true;
}

// The path is taken by value because the routine goes on over later frames, when the caller's
// table row may be gone.
Routine SoundManager::RunBGM(std::string path, bool isFadeIn) {
    if (source_bgm->IsPlaying()) co_await FadeOutSound();
    if (!StartMusic(path)) co_return;
    if (isFadeIn) co_await FadeInSound();
    // Read anew after the fades, which work with the volume they found at their start, so a change
    // made meanwhile takes effect here. Without a fade-in this also lifts the 0 that the fade-out
    // left.
    source_bgm->SetVolume(channels[BGM].volume);
}

Routine SoundManager::FadeOutSound() {
    const float full = channels[BGM].volume;
    for (float left = kFadeSeconds; left > 0;) {
        left -= Time::RealDelta();
        source_bgm->SetVolume(full * left / kFadeSeconds);
        co_await NextFrame();
    }
    source_bgm->SetVolume(0);
}

Routine SoundManager::FadeInSound() {
    const float full = channels[BGM].volume;
    for (float left = kFadeSeconds; left > 0;) {
        left -= Time::RealDelta();
        // The last step can pass the end: 0.1 s beyond it the share is 1.03, which the clamp holds
        // at 1.
        source_bgm->SetVolume(full * Clamp01(1 - left / kFadeSeconds));
        co_await NextFrame();
    }
}

void Sound_Ambient::OnCreate() {
    // Depends on the manager having been created earlier; otherwise this component starts nothing.
    const Ref<SoundManager> manager = SoundManager::instance;
    if (!manager) return;
    const Ref<SoundSource> source = GetNode().GetOrAdd<SoundSource>();
    source->clip = LoadFirstClip(kAmbientSound);
    // The source may be shown only after this hook.
    source->autoPlay = true;
    source->Play();
    source->SetVolume(manager->channels[SoundManager::EFFECT].volume);
    Enlist(manager->goList_Ambience, source);
}

}  // namespace halcyra
