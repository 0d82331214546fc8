/*
 * Encodes mono 44.1 kHz float samples as a complete Ogg Vorbis file in memory. Samples enter the
 * Vorbis analysis state, come out as blocks, then packets, then Ogg pages, and Append copies each
 * finished page to the result. The three header packets must go in before the audio, and a
 * zero-length write tells the encoder that the input has ended.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "output.h"

namespace ag {
namespace {

void Append(Bytes& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

Bytes EncodeOgg(const std::vector<float>& samples, float quality, uint32_t serial) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, 44100, quality) != 0) throw std::runtime_error("vorbis: init failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "vorlen assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The mask keeps the serial non-negative once it is an int.
  ogg_stream_init(&os, int(serial & 0x7FFFFFFF));

  Bytes out;
  ogg_packet header, headerComm, headerCode;
  vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &headerComm);
  ogg_stream_packetin(&os, &headerCode);
  // Flushing forces the headers out at once, so that audio starts on a fresh page as the format
  // requires.
  ogg_page og;
  while (ogg_stream_flush(&os, &og) != 0) Append(out, og);

  const size_t chunk = 1024;
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    // 2500 samples are taken as 1024, 1024, 452 and then 0; empty input goes straight to 0.
    size_t n = std::min(chunk, samples.size() - pos);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i) buf[0][i] = std::clamp(samples[pos + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&vd, int(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          Append(out, og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    if (n == 0 && !eos) {
      // Everything is written; flush what the stream still holds.
      while (ogg_stream_flush(&os, &og) != 0) {
        Append(out, og);
        if (ogg_page_eos(&og)) eos = true;
      }
      // Ends the loop even if no page carried the end-of-stream mark.
      eos = true;
    }
  }
  // The block and the analysis state depend on vi, so it is cleared last.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace ag
