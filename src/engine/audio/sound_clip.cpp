/*
 * Decodes WAV and Ogg Vorbis files into interleaved 16-bit samples, and writes such samples back
 * as WAV. Decode picks the format by the first four bytes, lets that decoder fill the clip, and
 * then has IsPlayable judge the result whichever decoder ran. The decoders report damage by
 * returning false, possibly with the clip half filled; Decode turns that into an Error and the
 * clip is dropped.
 */
#include "engine/audio/sound_clip.h"

#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
constexpr int kVorbisHeaders = 3;

// Least significant byte first: the bytes 0x44 0xAC give 0xAC44, which is 44100. Going through
// uint8_t keeps a byte above 0x7F from spreading its sign bit. The caller makes sure that the
// bytes are there.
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
        // substr stops at the end of the file, so a body shorter than its stated size has been cut
        // off.
        if (file.substr(offset, 4) == id) return body.size() == size ? body : std::string_view();
        // Chunks start at even offsets: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        offset += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

bool DecodeWav(std::string_view file, SoundClip& clip) {
    const std::string_view format = FindChunk(file, "fmt ");
    if (format.size() < kFormatSize || ReadNumber(format, 0, 2) != kPlainSamples) return false;
    clip.channels = int(ReadNumber(format, 2, 2));
    clip.sampleRate = int(ReadNumber(format, 4, 4));
    // From bits to bytes per sample: 24 bits give 3.
    const size_t width = ReadNumber(format, 14, 2) / 8;
    if (width < 1 || width > 4) return false;

    const std::string_view data = FindChunk(file, "data");
    clip.samples.reserve(data.size() / width);
    // Counts by the end of each sample, so an incomplete last one is left out: 7 bytes at width 2
    // give 3 samples. Without a data chunk there are none, which IsPlayable refuses.
    for (size_t end = width; end <= data.size(); end += width) {
        // Eight-bit samples are unsigned; of wider ones the top two bytes are kept.
        const uint32_t sample = width == 1 ? (ReadNumber(data, end - 1, 1) ^ 0x80) << 8 : ReadNumber(data, end - 2, 2);
        // The eight-bit middle 0x80 becomes 0, 0xFF becomes 32512 and 0x00 becomes -32768.
        clip.samples.push_back(int16_t(sample));
    }
    return true;
}

// The library's own decoder state, released in the right order.
class VorbisStream {
public:
    explicit VorbisStream(int serial) {
        ogg_stream_init(&stream_, serial);
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    // A copy would share the library's allocations and release them twice.
    VorbisStream(const VorbisStream&) = delete;
    ~VorbisStream() {
        // The block and the decoder state are set up with the last header, so before that there is
        // nothing valid to clear. They go before info_, which the decoder state points to.
        if (headers_ == kVorbisHeaders) {
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
        ogg_stream_clear(&stream_);
    }

    // False once the stream is damaged: a missing page, a bad header or too many channels.
    bool Add(ogg_page& page, std::vector<int16_t>& samples) {
        if (ogg_stream_pagein(&stream_, &page) < 0) return false;
        ogg_packet packet;
        // The result is 0 when the page has no further complete packet, and negative at a gap in
        // the data.
        while (const int result = ogg_stream_packetout(&stream_, &packet)) {
            if (result < 0 || !Read(packet, samples)) return false;
        }
        return true;
    }

    bool HasHeaders() const { return headers_ == kVorbisHeaders; }
    int Channels() const { return info_.channels; }
    int SampleRate() const { return int(info_.rate); }

private:
    bool Read(ogg_packet& packet, std::vector<int16_t>& samples) {
        if (headers_ < kVorbisHeaders) {
            if (vorbis_synthesis_headerin(&info_, &comment_, &packet) < 0) return false;
            // The first two headers end here; the third goes on to set up the decoder.
            if (++headers_ < kVorbisHeaders) return true;
            if (info_.channels < 1 || info_.channels > 2 || vorbis_synthesis_init(&dsp_, &info_) != 0) {
                // Tells the destructor that block_ and dsp_ must not be cleared.
                headers_ = 0;
                return false;
            }
            vorbis_block_init(&dsp_, &block_);
            return true;
        }
        // A packet that cannot be decoded is left out, as players do.
        if (vorbis_synthesis(&block_, &packet) == 0) vorbis_synthesis_blockin(&dsp_, &block_);
        float** channels = nullptr;
        while (const int frames = vorbis_synthesis_pcmout(&dsp_, &channels)) {
            if (frames < 0) return false;
            for (int i = 0; i < frames; ++i) {
                for (int c = 0; c < info_.channels; ++c) {
                    // NaN would pass through clamp and has no integer value, so it becomes
                    // silence.
                    const float value = std::isfinite(channels[c][i]) ? channels[c][i] : 0;
                    // Clamped first, since a decoded value can lie beyond full scale: 1.2 gives
                    // 32767 and -1.2 gives -32767.
                    samples.push_back(int16_t(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767)));
                }
            }
            // Marks the frames as consumed; without it pcmout would offer the same ones for ever.
            vorbis_synthesis_read(&dsp_, frames);
        }
        return true;
    }

    ogg_stream_state stream_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    int headers_ = 0;
};

// Reads the first logical stream of the file. Pages whose checksum fails are a gap, and so damage.
bool DecodeVorbis(std::string_view file, SoundClip& clip) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> syncOwner(&sync, ogg_sync_clear);
    // For an empty file nothing is fed in, the loop finds no page, and the missing stream makes
    // the result false.
    if (char* buffer = file.empty() ? nullptr : ogg_sync_buffer(&sync, long(file.size()))) {
        std::memcpy(buffer, file.data(), file.size());
        ogg_sync_wrote(&sync, long(file.size()));
    }
    std::unique_ptr<VorbisStream> stream;
    int serial = 0;
    bool ended = false;
    ogg_int64_t lastGranule = -1;
    for (ogg_page page; const int result = ogg_sync_pageout(&sync, &page);) {
        // Bytes had to be skipped to find the next page.
        if (result < 0) return false;
        if (!stream) {
            serial = ogg_page_serialno(&page);
            stream = std::make_unique<VorbisStream>(serial);
        }
        // Pages of other logical streams are passed over, whether interleaved with the first or
        // following it.
        if (ogg_page_serialno(&page) != serial) continue;
        // A further page of this stream after its end mark counts as damage.
        if (ended || !stream->Add(page, clip.samples)) return false;
        lastGranule = ogg_page_granulepos(&page);
        ended = ogg_page_eos(&page) != 0;
    }
    // A file cut off between two pages shows no gap, only a missing end mark.
    if (!stream || !stream->HasHeaders() || !ended) return false;
    clip.channels = stream->Channels();
    clip.sampleRate = stream->SampleRate();
    // The last page says where the sound ends within its last block.
    if (lastGranule >= 0 && size_t(lastGranule) * clip.channels < clip.samples.size()) {
        // The position counts frames, not samples: 1000 in stereo keeps 2000 samples. A position
        // beyond what was decoded adds nothing.
        clip.samples.resize(size_t(lastGranule) * clip.channels);
    }
    return true;
}

// The channel test comes first, so the remainder at the end never divides by zero. A WAV rate too
// large for an int turns negative and fails here, as do 5 samples in stereo.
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
    // Counts what follows this field: "WAVE", two chunk headers, the format and the samples. For
    // 2000 bytes of samples that is 4 + 16 + 16 + 2000 = 2036.
    AppendNumber(file, 4 + 2 * kChunkHeaderSize + kFormatSize + dataSize, 4);
    file += "WAVEfmt ";
    AppendNumber(file, kFormatSize, 4);
    AppendNumber(file, kPlainSamples, 2);
    AppendNumber(file, clip.channels, 2);
    AppendNumber(file, clip.sampleRate, 4);
    // Bytes per second: 22050 Hz in stereo gives 22050 * 4 = 88200.
    AppendNumber(file, clip.sampleRate * frameSize, 4);
    AppendNumber(file, frameSize, 2);
    AppendNumber(file, 16, 2);
    file += "data";
    // Samples of two bytes make this size even, so no padding byte has to follow the data.
    AppendNumber(file, dataSize, 4);
    for (int16_t sample : clip.samples) AppendNumber(file, uint16_t(sample), 2);
    return file;
}

}  // namespace halcyra
