/*
 * Splits an Ogg file into its streams, keeps the Theora packets as a clip and turns them into
 * images on demand. VideoClip::Decode copies the packets out and opens a decoder once, which both
 * checks the headers and gives the frame rate. A VideoDecoder reads the headers first and then
 * feeds frames in order, because most frames build on earlier ones. Sound is passed to SoundClip
 * as an Ogg file of its own.
 */
#include "engine/video/video_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "base/error.h"

namespace halcyra {
namespace {

constexpr size_t kHeaderPackets = 3;
constexpr unsigned kLargestSide = 4096;
// The first byte is the type of the header packet. The escape ends after two digits because the
// next letter is no hex digit; a name starting with a to f would be swallowed.
constexpr std::string_view kTheoraMark = "\x80theora";
constexpr std::string_view kVorbisMark = "\x01vorbis";

std::string_view View(const unsigned char* bytes, long size) {
    return {reinterpret_cast<const char*>(bytes), size_t(size)};
}

// One of the streams that are interleaved in a file.
struct Stream {
    explicit Stream(int serial) { ogg_stream_init(&state, serial); }
    // A copy would share the library's buffers, and both destructors would free them.
    Stream(const Stream&) = delete;
    ~Stream() { ogg_stream_clear(&state); }

    void Add(ogg_page& page) {
        // Copies the page, whose bytes belong to the sync state and do not outlast it.
        pages.append(View(page.header, page.header_len)).append(View(page.body, page.body_len));
        // Set anew by each page, so the stream counts as complete only if its last page bears the
        // end mark.
        complete = ogg_page_eos(&page) != 0;
        ogg_stream_pagein(&state, &page);
        ogg_packet packet;
        // The result is 0 when more pages are needed, which ends the loop, and negative where data
        // is missing. A packet that spans pages comes out once its last page is in.
        while (const int result = ogg_stream_packetout(&state, &packet)) {
            if (result > 0) packets.emplace_back(View(packet.packet, packet.bytes));
            hasGap |= result < 0;
        }
    }

    bool StartsWith(std::string_view mark) const { return !packets.empty() && packets[0].starts_with(mark); }

    ogg_stream_state state;
    // The stream as a file of its own.
    std::string pages;
    std::vector<std::string> packets;
    bool complete = false;
    bool hasGap = false;
};

std::map<int, Stream> SplitStreams(std::string_view bytes) {
    std::map<int, Stream> streams;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    if (char* buffer = bytes.empty() ? nullptr : ogg_sync_buffer(&sync, long(bytes.size()))) {
        std::memcpy(buffer, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, long(bytes.size()));
    }
    // Stops at the first place that is not a whole page. Streams that have not ended by then stay
    // incomplete, and Decode refuses them.
    for (ogg_page page; ogg_sync_pageout(&sync, &page) > 0;) {
        const int serial = ogg_page_serialno(&page);
        // Built in place within the map, as a Stream cannot be copied.
        streams.try_emplace(serial, serial).first->second.Add(page);
    }
    ogg_sync_clear(&sync);
    return streams;
}

// The packet only points into `bytes`, which must outlive it. The cast is there because the
// library's field is not const.
ogg_packet Packet(const std::string& bytes, bool first) {
    ogg_packet packet{};
    packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    packet.bytes = long(bytes.size());
    packet.b_o_s = first;
    packet.granulepos = -1;
    return packet;
}

// ITU-R BT.601, in 1/256.
Pixel ToPixel(int luma, int blue, int red) {
    // Luma runs from 16 to 235: 16 gives 128 >> 8 = 0, and 235 gives 65390 >> 8 = 255. The 128
    // rounds to the nearest value.
    const int grey = 298 * (luma - 16) + 128;
    // Strong tints can leave the range on either side, hence the clamp. It reads blue and red
    // after they are centered on 0 below.
    const auto channel = [&](int tint) { return std::clamp((grey + tint) >> 8, 0, 255); };
    blue -= 128;
    red -= 128;
    return Pixel(channel(409 * red), channel(-100 * blue - 208 * red), channel(516 * blue), 255);
}

// A damaged header can put the picture outside the decoded frame.
bool HasSoundPicture(const th_info& info) {
    // The limit on the sides bounds the memory a header can ask for and keeps the later casts to
    // int in range. The rates must be above 0 because one divides the other.
    return std::max(info.frame_width, info.frame_height) <= kLargestSide && info.pic_width > 0 && info.pic_height > 0 &&
           info.pic_x + info.pic_width <= info.frame_width && info.pic_y + info.pic_height <= info.frame_height &&
           info.pixel_fmt != TH_PF_RSVD && info.fps_numerator > 0 && info.fps_denominator > 0;
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Decode(const AssetFile& file) {
    VideoClip clip{.origin = file.origin};
    for (const auto& [serial, stream] : SplitStreams(file.bytes)) {
        if (!stream.complete || stream.hasGap) throw Error::In(file.origin, "the video is cut short or damaged");
        // Needs at least one packet after the headers. Without such a stream the clip's headers
        // stay empty, and the decoder made below throws.
        if (stream.StartsWith(kTheoraMark) && stream.packets.size() > kHeaderPackets) {
            clip.headers.assign(stream.packets.begin(), stream.packets.begin() + kHeaderPackets);
            clip.frames.assign(stream.packets.begin() + kHeaderPackets, stream.packets.end());
        } else if (stream.StartsWith(kVorbisMark)) {
            clip.sound = SoundClip::Decode({file.path, file.origin, stream.pages});
        }
    }
    // Has to come before the clip is moved from.
    clip.framesPerSecond = VideoDecoder(clip).FramesPerSecond();
    return std::make_shared<VideoClip>(std::move(clip));
}

struct VideoDecoder::Codec {
    Codec() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Codec() {
        // Both pointers may still be null here, when the headers were refused, and the library
        // accepts that.
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

VideoDecoder::VideoDecoder(const VideoClip& clip) : clip_(clip), codec_(std::make_unique<Codec>()) {
    bool readable = !clip.headers.empty();
    for (size_t i = 0; readable && i < clip.headers.size(); ++i) {
        ogg_packet packet = Packet(clip.headers[i], i == 0);
        // The headers must go in by their order in the file, and only the first is marked as the
        // start of the stream. Anything but a positive result means that the packet was no valid
        // header.
        readable = th_decode_headerin(&codec_->info, &codec_->comment, &codec_->setup, &packet) > 0;
    }
    if (readable && HasSoundPicture(codec_->info)) codec_->context = th_decode_alloc(&codec_->info, codec_->setup);
    // The codec is already a complete member, so its destructor still frees what the headers
    // allocated.
    if (!codec_->context) throw Error::In(clip.origin, "the file holds no video that can be played");
}

// Defined here, where Codec is a complete type, as the unique_ptr needs to delete it.
VideoDecoder::~VideoDecoder() = default;

float VideoDecoder::FramesPerSecond() const {
    return float(codec_->info.fps_numerator) / float(codec_->info.fps_denominator);
}

Image VideoDecoder::Frame(size_t index) {
    // The first frame stands on its own, so going back is starting over.
    if (index + 1 < nextFrame_) nextFrame_ = 0;
    // With nextFrame_ at 10, frame 9 needs no decoding, frame 12 decodes 10 to 12, and frame 8
    // starts over and decodes 0 to 8. An index past the end gives the last frame.
    for (; nextFrame_ <= index && nextFrame_ < clip_.frames.size(); ++nextFrame_) {
        const ogg_packet packet = Packet(clip_.frames[nextFrame_], false);
        // Once set it stays set: a packet that fails or repeats the last frame leaves the earlier
        // picture to be shown.
        hasPicture_ |= th_decode_packetin(codec_->context, &packet, nullptr) == 0;
    }
    th_ycbcr_buffer planes{};
    // Until a frame has been decoded, the library's picture is not even allocated.
    const bool decoded = hasPicture_ && th_decode_ycbcr_out(codec_->context, planes) == 0;

    const th_info& info = codec_->info;
    // Opaque black, which is also the answer when there is no usable picture.
    Image image(int(info.pic_width), int(info.pic_height), Pixel(0, 0, 0, 255));
    const bool fits = decoded && planes[0].data && planes[0].width >= int(info.frame_width) &&
                      planes[0].height >= int(info.frame_height) && planes[1].data && planes[2].data;
    if (!fits) return image;
    // Colour planes may have half the resolution along one axis or both. Luma column 5 then takes
    // its colour from column 2.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    for (int y = 0; y < image.height; ++y) {
        // The picture's offset is added before the shift, since the planes cover the whole frame
        // and not just the picture.
        const int row = y + int(info.pic_y);
        // Rows are a stride apart, which can differ from the width.
        const unsigned char* luma = planes[0].data + row * planes[0].stride;
        const unsigned char* blue = planes[1].data + (row >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (row >> shiftY) * planes[2].stride;
        for (int x = 0; x < image.width; ++x) {
            const int column = x + int(info.pic_x);
            image.At(x, y) = ToPixel(luma[column], blue[column >> shiftX], red[column >> shiftX]);
        }
    }
    return image;
}

}  // namespace halcyra
