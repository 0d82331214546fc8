/*
 * Encodes float samples to a complete Ogg Vorbis file in memory through libvorbis, and makes sine
 * samples to feed it. Samples enter the analysis state in chunks and leave as blocks, blocks
 * become packets, and the Ogg stream gathers packets into pages that are appended to the result.
 * The three header packets must come first, and the end must be signalled before the last pages
 * are flushed.
 */
#include "support/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace testsupport {
namespace {

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("vorbis_encode_init_vbr failed");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The file holds a single logical stream, so a fixed serial number is enough.
  ogg_stream_init(&os, 1234);

  std::vector<uint8_t> out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing forces the headers out even when their page is not full, because Vorbis audio must
  // begin on a fresh page.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

  // Takes out every block that is ready. The packets come from the bitrate manager, which is why
  // vorbis_analysis gets no packet. pageout gives only pages that are due, so a partly filled one
  // waits for later packets.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) AppendPage(out, page);
      }
    }
  };

  // Counts whole frames: 2500 stereo samples are 1250 frames, sent as chunks of 1024 and 226.
  const int frames = static_cast<int>(interleaved.size()) / channels;
  constexpr int kChunk = 1024;
  for (int start = 0; start < frames; start += kChunk) {
    const int n = std::min(kChunk, frames - start);
    float** buffer = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) {
      // libvorbis wants one array per channel: in stereo, frame 3 of channel 1 comes from sample 3
      // * 2 + 1 = 7.
      for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[static_cast<size_t>((start + i) * channels + c)];
    }
    vorbis_analysis_wrote(&vd, n);
    drain();
  }
  // A count of zero marks the end of the stream and releases the last blocks. The loop above
  // cannot send it early, since n is at least 1 there.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

  // Cleared in reverse order of set-up, because the block and the analysis state depend on vi.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

std::vector<float> SineTone(float hz, int frames, int rate, int channels, float amplitude) {
  std::vector<float> out(static_cast<size_t>(frames * channels), 0.0f);
  for (int i = 0; i < frames; ++i) {
    // At 441 Hz and a rate of 44100 a cycle takes 100 frames, so frame 25 holds the peak. Only the
    // first channel is written; the others keep their zeros.
    const double phase = 2.0 * 3.14159265358979323846 * hz * i / rate;
    out[static_cast<size_t>(i * channels)] = amplitude * static_cast<float>(std::sin(phase));
  }
  return out;
}

}  // namespace testsupport
