#include "engine/audio/sound_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <filesystem>
#include <memory>

#include "base/error.h"

namespace halcyra {
namespace {

constexpr uint32_t kPlainSamples = 1;
constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatSize = 16;
constexpr int kHighestSampleRate = 192000;

uint32_t ReadNumber(std::string_view bytes, size_t offset, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
    return value;
}

void AppendNumber(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
}

// Empty when the chunk is missing or cut short.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (size_t offset = kFileHeaderSize; offset + kChunkHeaderSize <= file.size();) {
        const size_t size = ReadNumber(file, offset + 4, 4);
        const std::string_view body = file.substr(offset + kChunkHeaderSize, size);
        if (file.substr(offset, 4) == id) return body.size() == size ? body : std::string_view();
        offset += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

bool DecodeWav(std::string_view file, SoundClip& clip) {
    const std::string_view format = FindChunk(file, "fmt ");
    if (format.size() < kFormatSize || ReadNumber(format, 0, 2) != kPlainSamples) return false;
    clip.channels = int(ReadNumber(format, 2, 2));
    clip.sampleRate = int(ReadNumber(format, 4, 4));
    const size_t width = ReadNumber(format, 14, 2) / 8;
    if (width < 1 || width > 4) return false;

    const std::string_view data = FindChunk(file, "data");
    clip.samples.reserve(data.size() / width);
    for (size_t end = width; end <= data.size(); end += width) {
        // Eight-bit samples are unsigned; of wider ones the top two bytes are kept.
        const uint32_t sample = width == 1 ? (ReadNumber(data, end - 1, 1) ^ 0x80) << 8 : ReadNumber(data, end - 2, 2);
        clip.samples.push_back(int16_t(sample));
    }
    return true;
}

bool DecodeVorbis(std::string_view file, SoundClip& clip) {
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(file.data()), int(file.size()),
                                                &clip.channels, &clip.sampleRate, &decoded);
    if (frames < 0) return false;
    const std::unique_ptr<short, decltype(&std::free)> owner(decoded, std::free);
    clip.samples.assign(decoded, decoded + size_t(frames) * clip.channels);
    return true;
}

bool IsPlayable(const SoundClip& clip) {
    return (clip.channels == 1 || clip.channels == 2) && clip.sampleRate > 0 && clip.sampleRate <= kHighestSampleRate &&
           !clip.samples.empty() && clip.samples.size() % clip.channels == 0;
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::Decode(const AssetFile& file) {
    auto clip = std::make_shared<SoundClip>();
    clip->name = std::filesystem::path(file.path).stem().string();
    const bool decoded =
        file.bytes.starts_with("RIFF") ? DecodeWav(file.bytes, *clip) : DecodeVorbis(file.bytes, *clip);
    if (!decoded || !IsPlayable(*clip)) throw Error::In(file.origin, "the sound is damaged or of an unknown kind");
    return clip;
}

std::string EncodeWav(const SoundClip& clip) {
    const size_t frameSize = clip.channels * sizeof(int16_t);
    const size_t dataSize = clip.samples.size() * sizeof(int16_t);
    std::string file = "RIFF";
    AppendNumber(file, 4 + 2 * kChunkHeaderSize + kFormatSize + dataSize, 4);
    file += "WAVEfmt ";
    AppendNumber(file, kFormatSize, 4);
    AppendNumber(file, kPlainSamples, 2);
    AppendNumber(file, clip.channels, 2);
    AppendNumber(file, clip.sampleRate, 4);
    AppendNumber(file, clip.sampleRate * frameSize, 4);
    AppendNumber(file, frameSize, 2);
    AppendNumber(file, 16, 2);
    file += "data";
    AppendNumber(file, dataSize, 4);
    for (int16_t sample : clip.samples) AppendNumber(file, uint16_t(sample), 2);
    return file;
}

}  // namespace halcyra
