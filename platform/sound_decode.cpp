// WAV (PCM) and OGG Vorbis files to audio samples.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/sound.h"
#include "platform/stream.h"

namespace {
// The top byte becomes unsigned before its shift, as 0x80 << 24 does not fit a signed int. Bytes
// 44 AC 00 00 give 0xAC44, 44100.
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Walks the chunks after the 12-byte header and returns at the first "data" chunk. "fmt " must
// come before it: until then channels is 0 and the data branch refuses the file.
TAudioSamplePtr DecodeWav(const std::vector<std::uint8_t>& file) {
  if (file.size() < 12 || std::memcmp(file.data() + 8, "WAVE", 4) != 0) return nullptr;
  int channels = 0, bits = 0, hz = 0;
  std::size_t pos = 12;
  // Room for a whole chunk header also keeps file.size() - body below from wrapping.
  while (pos + 8 <= file.size()) {
    const std::uint8_t* chunk = file.data() + pos;
    std::size_t size = Le32(chunk + 4);
    std::size_t body = pos + 8;
    std::size_t avail = std::min(size, file.size() - body);  // a cut-off file keeps what it has
    if (std::memcmp(chunk, "fmt ", 4) == 0 && avail >= 16) {
      std::uint16_t tag = Le16(file.data() + body);
      // 0xFFFE marks the extensible header, whose first 16 bytes have the same layout.
      if (tag != 1 && tag != 0xFFFE) return nullptr;  // PCM only
      channels = Le16(file.data() + body + 2);
      hz = static_cast<int>(Le32(file.data() + body + 4));
      bits = Le16(file.data() + body + 14);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || hz <= 0) return nullptr;
      int format = channels == 1 ? (bits == 8 ? SF_MONO8 : SF_MONO16) : (bits == 8 ? SF_STEREO8 : SF_STEREO16);
      int frameBytes = channels * bits / 8;
      // The division drops an incomplete last frame: 10 bytes of 16-bit stereo (4 per frame) make
      // 2 frames.
      auto sample = std::make_shared<TAudioSample>(static_cast<int>(avail / frameBytes), hz, format);
      std::uint8_t* out = sample->Samples();
      std::size_t count = static_cast<std::size_t>(sample->Length()) * channels;
      for (std::size_t i = 0; i < count; ++i) {
        if (bits == 8) {
          out[i] = file[body + i];
        } else {
          // Samples are stored in native order, as SF_MONO16 and SF_STEREO16 require.
          std::int16_t v = static_cast<std::int16_t>(Le16(file.data() + body + 2 * i));
          std::memcpy(out + 2 * i, &v, 2);
        }
      }
      return sample;
    }
    // Chunks start at even offsets, so 5 bytes at 20 put the next header at 26. The declared size
    // is used, not avail, so a cut-off chunk moves pos past the end and stops the loop.
    pos = body + size + (size & 1);
    if (pos < body) break;  // size overflowed
  }
  return nullptr;
}

// Borrows the file's bytes, which must outlive the decoder. Pos stays within 0..size, so the
// subtraction in ReadMem cannot wrap.
struct TMemoryReader {
  const std::vector<std::uint8_t>* Bytes;
  std::size_t Pos = 0;
};

std::size_t ReadMem(void* ptr, std::size_t size, std::size_t count, void* source) {
  auto* r = static_cast<TMemoryReader*>(source);
  std::size_t n = std::min(size * count, r->Bytes->size() - r->Pos);
  std::memcpy(ptr, r->Bytes->data() + r->Pos, n);
  r->Pos += n;
  return size ? n / size : 0;
}

// A target outside the data returns -1 and leaves Pos alone; the exact end is allowed.
int SeekMem(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<TMemoryReader*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->Pos)
                                                                 : static_cast<ogg_int64_t>(r->Bytes->size());
  ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(r->Bytes->size())) return -1;
  r->Pos = static_cast<std::size_t>(to);
  return 0;
}

long TellMem(void* source) { return static_cast<long>(static_cast<TMemoryReader*>(source)->Pos); }

// Open is set only once ov_open_callbacks has succeeded, so ov_clear never sees an unopened File.
// Every later return then frees the decoder.
struct TVorbisFile {
  OggVorbis_File File;
  bool Open = false;
  ~TVorbisFile() {
    if (Open) ov_clear(&File);
  }
};

TAudioSamplePtr DecodeOgg(const std::vector<std::uint8_t>& file) {
  TMemoryReader reader{&file};
  ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
  TVorbisFile vf;
  if (ov_open_callbacks(&reader, &vf.File, nullptr, 0, callbacks) != 0) return nullptr;
  vf.Open = true;
  vorbis_info* info = ov_info(&vf.File, -1);
  if (!info || info->channels < 1) return nullptr;
  int inChannels = info->channels;
  // Channels past the second are dropped below, not mixed in.
  int outChannels = std::min(inChannels, 2);
  std::vector<std::int16_t> pcm;
  // The declared length is only a hint: a damaged stream may claim anything.
  const ogg_int64_t declared = ov_pcm_total(&vf.File, -1);
  // Below 2^24 frames the reserve stays under 64 MiB even in stereo; longer streams simply grow.
  if (declared > 0 && declared < (ogg_int64_t{1} << 24)) pcm.reserve(static_cast<std::size_t>(declared) * outChannels);
  std::vector<std::int16_t> buf(4096 * inChannels);
  int section = 0;
  for (;;) {
    // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. n counts bytes, so 8192
    // in stereo are 2048 frames.
    long n = ov_read(&vf.File, reinterpret_cast<char*>(buf.data()), static_cast<int>(buf.size() * 2), 0, 2, 1, &section);
    // A hole is a gap in the data, and decoding goes on after it. Other errors end the loop like
    // the end of the stream, keeping what was decoded.
    if (n == OV_HOLE) continue;
    if (n <= 0) break;
    long frames = n / (2 * inChannels);
    if (inChannels == outChannels) {
      pcm.insert(pcm.end(), buf.begin(), buf.begin() + frames * inChannels);
      continue;
    }
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < outChannels; ++c) pcm.push_back(buf[f * inChannels + c]);
  }
  int length = static_cast<int>(pcm.size() / outChannels);
  return CreateAudioSample(length, static_cast<int>(info->rate), outChannels == 1 ? SF_MONO16 : SF_STEREO16,
                           pcm.data());
}
}  // namespace

// The first four bytes choose the decoder, whatever the file's name says.
TAudioSamplePtr LoadAudioSample(const std::string& url) {
  std::vector<std::uint8_t> file;
  if (!LoadFileBytes(url, file) || file.size() < 4) return nullptr;
  if (std::memcmp(file.data(), "RIFF", 4) == 0) return DecodeWav(file);
  if (std::memcmp(file.data(), "OggS", 4) == 0) return DecodeOgg(file);
  return nullptr;
}
