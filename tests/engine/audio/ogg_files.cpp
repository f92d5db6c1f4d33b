/*
 * Encodes a sine tone with Vorbis and plain grey frames with Theora, and returns each as an Ogg
 * stream in a string. Both functions take the same path: set up the encoder, write its header
 * packets, feed it raw data, drain the resulting packets and free the library's state. OggWriter
 * turns the packets into pages and collects their bytes.
 */
#include "ogg_files.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <cmath>

namespace halcyra::test {
namespace {

class OggWriter {
public:
    explicit OggWriter(int serial) { ogg_stream_init(&stream_, serial); }
    ~OggWriter() { ogg_stream_clear(&stream_); }

    // Flushes after each packet instead of waiting for a full page, so every packet starts on a
    // new page. Both codecs need this for their first header, which must have a page to itself.
    // The loop is there because a long packet can fill several pages.
    void Add(ogg_packet& packet) {
        ogg_stream_packetin(&stream_, &packet);
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    std::string bytes;

private:
    ogg_stream_state stream_;
};

}  // namespace

std::string VorbisTone() {
    constexpr int kRate = 22050;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    vorbis_encode_init_vbr(&info, 1, kRate, 0.3f);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);

    OggWriter file(1);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) file.Add(header);
    float* samples = vorbis_analysis_buffer(&encoder, kRate)[0];
    // One cycle takes 8 x 2π, about 50 samples, which at 22050 Hz makes a tone near 439 Hz at half
    // of full scale.
    for (int i = 0; i < kRate; ++i) samples[i] = 0.5f * std::sin(float(i) / 8);
    vorbis_analysis_wrote(&encoder, kRate);
    // A count of zero tells the encoder that the input has ended. Without it the last blocks would
    // stay inside and no packet would be marked as the end.
    vorbis_analysis_wrote(&encoder, 0);
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
        ogg_packet packet;
        vorbis_analysis(&block, &packet);
        file.Add(packet);
    }

    // The block goes before the encoder state it belongs to, and the info goes last because the
    // encoder state refers to it.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file.bytes;
}

std::string TheoraGreys(const std::vector<int>& lumas) {
    constexpr int kWidth = 32;
    constexpr int kHeight = 16;
    th_info info;
    th_comment comment;
    th_info_init(&info);
    th_comment_init(&comment);
    info.frame_width = info.pic_width = kWidth;
    info.frame_height = info.pic_height = kHeight;
    info.fps_numerator = 10;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);

    // VorbisTone uses serial 1, so the two results can be joined into one file.
    OggWriter file(2);
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) file.Add(packet);
    // 4:2:0 halves the colour planes both ways, to 16 x 8, a quarter of the 512 luma bytes. The
    // value 128 means no colour.
    std::vector<unsigned char> neutral(kWidth * kHeight / 4, 128);
    // When the last frame is drained, the encoder is told that none follows, so that it can mark
    // the end of the stream. An empty list yields the headers alone.
    for (size_t frame = 0; frame < lumas.size(); ++frame) {
        std::vector<unsigned char> luma(kWidth * kHeight, lumas[frame]);
        const th_img_plane chroma{kWidth / 2, kHeight / 2, kWidth / 2, neutral.data()};
        th_ycbcr_buffer planes{{kWidth, kHeight, kWidth, luma.data()}, chroma, chroma};
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame + 1 == lumas.size(), &packet) > 0) file.Add(packet);
    }

    th_encode_free(encoder);
    th_comment_clear(&comment);
    return file.bytes;
}

}  // namespace halcyra::test
