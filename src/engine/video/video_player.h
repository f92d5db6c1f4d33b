// Plays a video into a texture, on real time. Pictures are decoded only while drawing is on.
#pragma once

#include <memory>
#include <optional>

#include "engine/audio/sound_source.h"
#include "engine/render/texture.h"
#include "engine/scene/action.h"
#include "engine/video/video_decoder.h"

namespace halcyra {

class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    // From the start. Hiding the player stops it.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_ != nullptr; }

    // The same texture for the player's whole life, to be put on a material or a widget. It starts black.
    const std::shared_ptr<Texture>& Picture() const { return picture_; }

    std::shared_ptr<VideoClip> clip;
    bool loop = false;
    // Plays the video's sound; may be empty.
    Ref<SoundSource> speaker;
    // Fires at the end of every pass.
    Action onEnd;

private:
    void OnHide() override;
    void Update() override;

    void StartPass();

    std::shared_ptr<Texture> picture_ = std::make_shared<Texture>(Image(1, 1, Pixel(0, 0, 0, 255)));
    std::shared_ptr<VideoClip> playing_;
    std::unique_ptr<VideoDecoder> decoder_;
    double startTime_ = 0;
    std::optional<size_t> shownFrame_;
};

}  // namespace halcyra
