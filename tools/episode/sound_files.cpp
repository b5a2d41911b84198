// WAV and Ogg Vorbis writers of the synthesized sounds.
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/stream.h"
#include "tools/episode/synth.h"

namespace episode {

bool WriteWav(const Samples& s, const std::string& path) {
  TStreamPtr f = WriteFile(path);
  if (!f) return false;
  const int32_t dataBytes = static_cast<int32_t>(s.size() * 2);
  f->WriteString("RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: 36 more header bytes plus the data.
  // One second is 22050 samples, so 44100 data bytes and 44136 here.
  f->WriteInt(36 + dataBytes);
  f->WriteString("WAVEfmt ");
  f->WriteInt(16);
  f->WriteByte(1), f->WriteByte(0);  // PCM
  f->WriteByte(1), f->WriteByte(0);  // mono
  f->WriteInt(kSampleRate);
  f->WriteInt(kSampleRate * 2);
  f->WriteByte(2), f->WriteByte(0);   // bytes per frame
  f->WriteByte(16), f->WriteByte(0);  // bits per sample
  f->WriteString("data");
  f->WriteInt(dataBytes);
  for (float x : s) {
    // Scaling by 32767 keeps +1 within 16 bits. Nothing is clamped and only the low 16 bits are
    // written, so samples must already lie in -1 .. 1. 0.5 becomes 16384, written as 0x00, 0x40.
    int v = static_cast<int>(std::lround(x * 32767.0f));
    f->WriteByte(static_cast<uint8_t>(v & 0xFF));
    f->WriteByte(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  f->Close();
  return true;
}

namespace {

struct VorbisEncoder {
  vorbis_info Info;
  vorbis_comment Comment;
  vorbis_dsp_state Dsp;
  vorbis_block Block;
  ogg_stream_state Ogg;
  bool Ready = false;

  VorbisEncoder() {
    vorbis_info_init(&Info);
    // A refused setup leaves Ready false with only Info initialised; WriteOgg then returns before
    // it opens the file.
    if (vorbis_encode_init_vbr(&Info, 1, kSampleRate, 0.3f) != 0) return;
    vorbis_comment_init(&Comment);
    vorbis_analysis_init(&Dsp, &Info);
    vorbis_block_init(&Dsp, &Block);
    ogg_stream_init(&Ogg, 0x5A4F4C54);
    Ready = true;
  }
  // Clears in the reverse order of setup, because the block refers to Dsp and Dsp to Info. Info is
  // cleared even when Ready is false, as its init has run by then.
  ~VorbisEncoder() {
    if (Ready) {
      ogg_stream_clear(&Ogg);
      vorbis_block_clear(&Block);
      vorbis_dsp_clear(&Dsp);
      vorbis_comment_clear(&Comment);
    }
    vorbis_info_clear(&Info);
  }
  // A copy would clear the same library memory a second time.
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;
};

// Header and body point into buffers of the Ogg stream that later calls may reuse, so a page is
// written as soon as it is handed out.
void WritePage(const TStreamPtr& f, const ogg_page& page) {
  f->Write(page.header, static_cast<size_t>(page.header_len));
  f->Write(page.body, static_cast<size_t>(page.body_len));
}

}  // namespace

bool WriteOgg(const Samples& s, const std::string& path) {
  VorbisEncoder enc;
  if (!enc.Ready) return false;
  TStreamPtr f = WriteFile(path);
  if (!f) return false;
  ogg_packet head, comm, code;
  // The three header packets must lead the stream in this order; the flush ends their page, so
  // audio begins on a new one.
  vorbis_analysis_headerout(&enc.Dsp, &enc.Comment, &head, &comm, &code);
  ogg_stream_packetin(&enc.Ogg, &head);
  ogg_stream_packetin(&enc.Ogg, &comm);
  ogg_stream_packetin(&enc.Ogg, &code);
  ogg_page page;
  while (ogg_stream_flush(&enc.Ogg, &page)) WritePage(f, page);

  const size_t chunk = 4096;
  // Runs one pass beyond the samples: 5000 of them give n = 4096, 904 and 0. The last pass marks
  // the end, drains the remaining blocks and leaves the loop.
  for (size_t pos = 0;; pos += chunk) {
    size_t n = pos < s.size() ? std::min(chunk, s.size() - pos) : 0;
    if (n == 0) {
      vorbis_analysis_wrote(&enc.Dsp, 0);  // end of stream
    } else {
      float** buf = vorbis_analysis_buffer(&enc.Dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) buf[0][i] = s[pos + i];
      vorbis_analysis_wrote(&enc.Dsp, static_cast<int>(n));
    }
    while (vorbis_analysis_blockout(&enc.Dsp, &enc.Block) == 1) {
      vorbis_analysis(&enc.Block, nullptr);
      vorbis_bitrate_addblock(&enc.Block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&enc.Dsp, &packet)) {
        ogg_stream_packetin(&enc.Ogg, &packet);
        while (ogg_stream_pageout(&enc.Ogg, &page)) WritePage(f, page);
      }
    }
    if (n == 0) break;
  }
  while (ogg_stream_flush(&enc.Ogg, &page)) WritePage(f, page);
  f->Close();
  return true;
}

}  // namespace episode
