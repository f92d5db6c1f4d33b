// Reads the pictures and the sound of an Ogg file with a Theora stream.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_field.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/image.h"

namespace halcyra {

// A video with its pictures still compressed.
struct VideoClip {
    static constexpr std::array kExtensions{".ogv"};
    // Throws an Error that names the file when it is damaged.
    static std::shared_ptr<VideoClip> Decode(const AssetFile& file);

    float Length() const { return float(frames.size()) / framesPerSecond; }

    std::string origin;
    float framesPerSecond = 1;
    std::vector<std::string> headers;
    std::vector<std::string> frames;
    // Null for a silent video.
    std::shared_ptr<SoundClip> sound;
};

// Turns a clip's frames into pictures. The clip has to outlive it.
class VideoDecoder {
public:
    explicit VideoDecoder(const VideoClip& clip);
    ~VideoDecoder();

    float FramesPerSecond() const;
    // Fast when the frames are asked for in order. A frame that cannot be decoded repeats the one before it.
    Image Frame(size_t index);

private:
    struct Codec;

    const VideoClip& clip_;
    std::unique_ptr<Codec> codec_;
    size_t nextFrame_ = 0;
    bool hasPicture_ = false;
};

template <>
struct TextForm<std::shared_ptr<VideoClip>> : AssetPathForm<VideoClip> {};

}  // namespace halcyra
