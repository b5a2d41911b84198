/*
 * Builds WAV bytes by hand and OGG bytes with the Vorbis encoder, both in memory. The two file
 * writers generate a short mono tone at kHz and pass the finished bytes to WriteBytes.
 */
#include "tests/support/sound_files.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

constexpr int kHz = 11025;

// Integer division drops the partial frame: 100 ms gives 1102 frames.
int Frames(int ms) { return kHz * ms / 1000; }

// WAV numbers are little-endian, so the lowest byte goes first: 0x01020304 is written as 04 03 02
// 01.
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

std::string MakeTestWav(int channels, int bits, int hz, const std::string& pcm) {
  std::string fmt;
  Put16(fmt, 1);  // PCM
  Put16(fmt, static_cast<uint16_t>(channels));
  Put32(fmt, static_cast<uint32_t>(hz));
  // Bytes per second, then bytes per frame: 16-bit stereo at 11025 Hz gives 44100 and 4.
  Put32(fmt, static_cast<uint32_t>(hz * channels * bits / 8));
  Put16(fmt, static_cast<uint16_t>(channels * bits / 8));
  Put16(fmt, static_cast<uint16_t>(bits));
  std::string body = "WAVE";
  body += "fmt ";
  Put32(body, static_cast<uint32_t>(fmt.size()));
  body += fmt;
  body += "LIST";
  // The size counts the three characters but not the padding byte after them.
  Put32(body, 3);
  body += "abc";
  body.push_back('\0');  // odd chunks are padded
  body += "data";
  Put32(body, static_cast<uint32_t>(pcm.size()));
  body += pcm;
  std::string file = "RIFF";
  // The RIFF size leaves out its own eight-byte header; here it is 48 plus the length of pcm.
  Put32(file, static_cast<uint32_t>(body.size()));
  return file + body;
}

std::string EncodeTestOgg(int hz, int frames) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  // On failure only the info structure exists yet, so it alone is cleared.
  if (vorbis_encode_init_vbr(&vi, 1, hz, 0.3f) != 0) {
    vorbis_info_clear(&vi);
    return {};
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
  // With all set, partly filled pages are forced out too; otherwise only pages that are ready are
  // taken.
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
  // The three headers must come first and in this order, and the flush makes the audio start on a
  // fresh page, as Ogg Vorbis requires.
  flushPages(true);

  float** buffer = vorbis_analysis_buffer(&vd, frames);
  for (int i = 0; i < frames; ++i) buffer[0][i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
  vorbis_analysis_wrote(&vd, frames);
  // Writing zero samples marks the end, which lets the encoder release its last blocks.
  vorbis_analysis_wrote(&vd, 0);  // end of stream
  ogg_packet op;
  // Each block is analysed and handed to the bitrate manager, which may return several packets or
  // none.
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &op)) {
      ogg_stream_packetin(&os, &op);
      flushPages(false);
    }
  }
  flushPages(true);

  // Torn down in reverse, with vi last because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return bytes;
}

bool WriteTestWav(const std::string& path, int ms) {
  std::string pcm;
  // 8-bit WAV samples are unsigned with silence at 128, so the tone stays within 28 to 228.
  for (int i = 0; i < Frames(ms); ++i) pcm += static_cast<char>(128 + static_cast<int>(100 * std::sin(i * 0.2)));
  return WriteBytes(path, MakeTestWav(1, 8, kHz, pcm));
}

bool WriteTestOgg(const std::string& path, int ms) {
  std::string bytes = EncodeTestOgg(kHz, Frames(ms));
  // Empty bytes mean the encoder refused the settings, and then no file is created.
  return !bytes.empty() && WriteBytes(path, bytes);
}
