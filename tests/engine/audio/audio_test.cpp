/*
 * Covers decoding, playback time, loudness, direction and damaged Ogg data for sound and video.
 * The fixture decodes a generated one-second tone and creates a source to play it. Playback can be
 * followed through IsPlaying without a device, while the loudness test installs an offline device
 * and measures the samples it renders. The damage test alters generated files page by page and
 * accepts either a clean decode or an error that names the file.
 */
#include "engine/audio/audio.h"

#include <ogg/ogg.h>

#include "base/random.h"
#include "engine/video/video_player.h"
#include "ogg_files.h"
#include "support/core/engine_test.h"
#include "support/core/failures.h"

namespace halcyra::test {
namespace {

using testing::HasSubstr;

class AudioTest : public EngineTest {
protected:
    // The peaks of the left and the right channel, once changes have settled.
    Vec2 Listen() {
        // The step comes first so that changes to nodes and volumes can reach the device. The 2048
        // rendered next are thrown away, as they may still hold the change from old to new levels.
        Step();
        Audio::instance->Device()->Render(2048);
        const std::vector<int16_t> samples = Audio::instance->Device()->Render(512);
        Vec2 peaks;
        // The two channels are interleaved, left at even indices and right at odd ones. The values
        // are signed, so this finds the highest crest, not the largest magnitude.
        for (size_t i = 0; i < samples.size(); ++i) peaks[i % 2] = std::max<float>(peaks[i % 2], samples[i]);
        return peaks;
    }

    std::shared_ptr<SoundClip> tone = SoundClip::Decode({"sounds/tone.ogg", "", VorbisTone()});
    Ref<SoundSource> source = Node::Create("Source")->Add<SoundSource>();
};

TEST_F(AudioTest, DecodesBothFormatsAndNamesADamagedFile) {
    EXPECT_TRUE(tone->IsNamed("Tone"));
    EXPECT_NEAR(tone->Length(), 1, 0.01f);
    const std::string wav = EncodeWav(*tone);
    // No name is passed, so the format has to be recognised from the bytes alone.
    EXPECT_EQ(SoundClip::Decode({.bytes = wav})->samples, tone->samples);

    std::string noChannels = wav;
    // Offset 22 is the low byte of the channel count in a WAV header, so the mono file now claims
    // to have no channels.
    noChannels[22] = 0;
    for (const std::string& bytes : {wav.substr(0, 30), wav.substr(0, 500), noChannels, VorbisTone().substr(0, 200),
                                     std::string("RIFF"), std::string()}) {
        EXPECT_THAT(ErrorOf([&] { SoundClip::Decode({"", "bell.wav", bytes}); }), HasSubstr("bell.wav"));
    }
}

TEST_F(AudioTest, SoundsRunOnRealTimeWithoutADevice) {
    // Game time stands still from here on, so any progress of the sounds must come from real time.
    Time::SetScale(0);
    source->clip = tone;
    source->loop = true;
    source->Play();
    const Ref<SoundSource> click = Audio::instance->PlayInterfaceSound(tone);
    // The tone lasts one second. At 0.9 s the interface sound still plays; at 1.1 s it has ended
    // and its reference has become empty, while the looping source plays on.
    RunFor(0.9);
    EXPECT_TRUE(click->IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(click);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, WhatIsHeardFollowsVolumesAndPlace) {
    Audio::instance->UseDevice(AudioDevice::OpenOffline());
    ASSERT_TRUE(Audio::instance->Device());
    // With the listener turned by 90 degrees, positions along negative z lie to its right, so the
    // right channel must be the louder one below.
    Node::Create("Ear")->Add<SoundListener>()->GetNode().SetRotation(FromYaw(90));
    source->clip = tone;
    source->loop = true;
    source->Play();
    const float full = Listen().x;
    EXPECT_GT(full, 4000);

    source->SetVolume(0.5f);
    Audio::instance->SetVolume(0.5f);
    // The volumes of the source and of the whole output multiply: 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(Listen().x / full, 0.25f, 0.03f);

    source->spatial = true;
    source->GetNode().SetPosition({0, 0, -3});
    const Vec2 onTheRight = Listen();
    EXPECT_GT(onTheRight.y, 2 * onTheRight.x);
    source->GetNode().SetPosition({0, 0, -12});
    // Loudness falls with the inverse of the distance: going from 3 to 12 units away leaves a
    // quarter.
    EXPECT_NEAR(Listen().y / onTheRight.y, 0.25f, 0.03f);

    source->Stop();
    EXPECT_LT(Listen().y, 5);
}

TEST_F(AudioTest, AVideoShowsItsFramesPlaysItsSoundAndReportsItsEnd) {
    // The sound's pages simply follow the video's. The two streams stay distinct by their serial
    // numbers.
    const std::string file = TheoraGreys({16, 235, 126}) + VorbisTone();
    const Ref<VideoPlayer> player = source->GetNode().Add<VideoPlayer>();
    int ends = 0;
    player->onEnd.Add(player, [&] { ++ends; });
    player->clip = VideoClip::Decode({.bytes = file});
    player->speaker = source;
    player->loop = true;
    engine.SetDrawing(true);
    player->Play();
    EXPECT_TRUE(source->IsPlaying());

    // A frame lasts 0.1 s, so starting at 0.05 s puts each look in the middle of one. Lumas 16 to
    // 235 spread to 0 to 255, so 126 becomes (126 - 16) x 255 / 219, about 128. The fourth look,
    // at 0.35 s, sees the first frame again after one loop, hence one end.
    RunFor(0.05);
    for (const int grey : {0, 255, 128, 0}) {
        EXPECT_NEAR(player->Picture()->GetImage().At(31, 15).g, grey, 4);
        RunFor(0.1);
    }
    EXPECT_EQ(ends, 1);
    player->loop = false;
    RunFor(1);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(player->IsPlaying());

    // The second case is a sound file in good order, refused because it holds no video.
    for (const std::string& bytes : {file.substr(0, 100), VorbisTone(), std::string()}) {
        EXPECT_THAT(ErrorOf([&] { VideoClip::Decode({"", "intro.ogv", bytes}); }), HasSubstr("intro.ogv"));
    }
}

// Changes bytes inside one page and, half of the time, mends the page's checksum, so that the damage reaches the
// codecs.
std::string Damage(std::string file, RandomSource& random) {
    std::vector<ogg_page> pages;
    // An Ogg page header has 27 fixed bytes, the last of which counts the length bytes that
    // follow; their sum is the size of the body. The pages point into `file`, so it must not be
    // resized while they are in use.
    for (size_t at = 0; at + 27 <= file.size();) {
        ogg_page page{};
        page.header = reinterpret_cast<unsigned char*>(file.data() + at);
        page.header_len = 27 + uint8_t(file[at + 26]);
        for (long i = 27; i < page.header_len; ++i) page.body_len += uint8_t(file[at + i]);
        page.body = page.header + page.header_len;
        pages.push_back(page);
        at += page.header_len + page.body_len;
    }
    // This index and those below rely on Int leaving out its upper bound.
    ogg_page& page = pages[random.Int(0, int(pages.size()))];
    for (int change = random.Int(1, 6); change > 0 && page.body_len > 0; --change) {
        unsigned char& byte = page.body[random.Int(0, int(page.body_len))];
        // Either a random value, which may equal the old one, or one flipped bit, which always
        // changes the byte.
        byte = random.Int(0, 2) ? uint8_t(random.Int(0, 256)) : byte ^ (1 << random.Int(0, 8));
    }
    if (random.Int(0, 2)) ogg_page_checksum_set(&page);
    return file;
}

TEST_F(AudioTest, DamageAnywhereInAnOggFileIsAnErrorAtWorst) {
    RandomSource random;
    const std::string tune = VorbisTone();
    const std::string video = TheoraGreys({16, 235, 126, 40}) + tune;
    for (int round = 0; round < 600; ++round) {
        const std::string sound = Damage(tune, random);
        EXPECT_THAT(ErrorOf([&] { SoundClip::Decode({"", "bell.ogg", sound}); }),
                    testing::AnyOf("", HasSubstr("bell.ogg")));
        const std::string film = Damage(video, random);
        EXPECT_THAT(ErrorOf([&] {
                        const auto clip = VideoClip::Decode({"", "intro.ogv", film});
                        VideoDecoder decoder(*clip);
                        // Decoding the clip may succeed although a frame is damaged, so each frame
                        // is decoded as well.
                        for (size_t frame = 0; frame < clip->frames.size(); ++frame) decoder.Frame(frame);
                    }),
                    testing::AnyOf("", HasSubstr("intro.ogv")));
    }

    // Until one frame has been decoded there is no picture to show, only black.
    const auto clip = VideoClip::Decode({.bytes = video});
    // Only the data is emptied. The number of entries stays, so frame 2 can still be asked for.
    std::ranges::fill(clip->frames, std::string());
    EXPECT_EQ(VideoDecoder(*clip).Frame(2).At(0, 0), Pixel(0, 0, 0, 255));
}

}  // namespace
}  // namespace halcyra::test
