/*
 * Turns elapsed real time into a frame number: Play builds a decoder and begins a pass, Update
 * shows the frame that is due or closes the pass, and Stop releases both.
 */
#include "engine/video/video_player.h"

#include "engine/scene/engine.h"

namespace halcyra {

HALCYRA_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip);
    type.Field("loop", &VideoPlayer::loop);
    type.Field("speaker", &VideoPlayer::speaker).Optional();
    type.Field("onEnd", &VideoPlayer::onEnd);
}

void VideoPlayer::OnHide() {
    Stop();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    // Half a second into a clip of 30 frames a second gives frame 15, so a slow update skips
    // frames instead of lagging.
    const auto frame = Truncate<size_t>((Time::Real() - startTime_) * playing_->framesPerSecond);
    if (frame >= playing_->frames.size()) {
        loop ? StartPass() : Stop();
        onEnd.Fire(GetNode());
    } else if (Engine::Current().Drawing() && shownFrame_ != frame) {
        shownFrame_ = frame;
        picture_->SetImage(decoder_->Frame(frame));
    }
}

void VideoPlayer::Play() {
    Stop();
    if (!clip) return;
    playing_ = clip;
    decoder_ = std::make_unique<VideoDecoder>(*playing_);
    StartPass();
}

void VideoPlayer::Stop() {
    if (playing_ && speaker) speaker->Stop();
    // The decoder goes first because it keeps a reference to the clip.
    decoder_.reset();
    playing_.reset();
}

void VideoPlayer::StartPass() {
    startTime_ = Time::Real();
    shownFrame_.reset();
    if (!speaker) return;
    speaker->clip = playing_->sound;
    speaker->Play();
}

}  // namespace halcyra
