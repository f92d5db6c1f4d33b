// A decoded sound, from a WAV or an Ogg Vorbis file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/text.h"
#include "engine/assets/asset_field.h"

namespace halcyra {

struct SoundClip {
    static constexpr std::array kExtensions{".wav", ".ogg"};
    // Throws an Error that names the file when it is damaged or of a kind that is not played.
    static std::shared_ptr<SoundClip> Decode(const AssetFile& file);

    // Seconds.
    float Length() const { return float(samples.size()) / float(channels * sampleRate); }

    bool IsNamed(std::string_view wanted) const { return EqualsIgnoringCase(name, wanted); }

    // The file's name without folder and extension. Like all asset paths it may have lost its case.
    std::string name;
    // 1 or 2.
    int channels = 1;
    int sampleRate = 22050;
    // The channels take turns.
    std::vector<int16_t> samples;
};

// The bytes of a 16-bit WAV file.
std::string EncodeWav(const SoundClip& clip);

template <>
struct TextForm<std::shared_ptr<SoundClip>> : AssetPathForm<SoundClip> {};

}  // namespace halcyra
