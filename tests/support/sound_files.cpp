#include "tests/support/sound_files.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr int kHz = 11025;

int Frames(int ms) { return kHz * ms / 1000; }

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 255);
}
void Put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 255);
  s += static_cast<char>(v >> 8);
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

bool WriteTestWav(const std::string& path, int ms) {
  const int n = Frames(ms);
  std::string s = "RIFF";
  Put32(s, static_cast<uint32_t>(36 + n));
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, 1);  // mono
  Put32(s, kHz);
  Put32(s, kHz);
  Put16(s, 1);
  Put16(s, 8);
  s += "data";
  Put32(s, static_cast<uint32_t>(n));
  for (int i = 0; i < n; ++i) s += static_cast<char>(128 + static_cast<int>(100 * std::sin(i * 0.2)));
  return WriteBytes(path, s);
}

bool WriteTestOgg(const std::string& path, int ms) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kHz, 0.1f) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);

  std::string bytes;
  auto flushPages = [&](bool all) {
    ogg_page og;
    while (all ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      bytes.append(reinterpret_cast<const char*>(og.header), static_cast<std::size_t>(og.header_len));
      bytes.append(reinterpret_cast<const char*>(og.body), static_cast<std::size_t>(og.body_len));
    }
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  flushPages(true);

  const int n = Frames(ms);
  float** buffer = vorbis_analysis_buffer(&vd, n);
  for (int i = 0; i < n; ++i) buffer[0][i] = 0.5f * std::sin(static_cast<float>(i) * 0.2f);
  vorbis_analysis_wrote(&vd, n);
  vorbis_analysis_wrote(&vd, 0);  // end of stream
  ogg_packet op;
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &op)) {
      ogg_stream_packetin(&os, &op);
      flushPages(false);
    }
  }
  flushPages(true);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return WriteBytes(path, bytes);
}
