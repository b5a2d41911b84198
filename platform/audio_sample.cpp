/*
 * Holds sound data in memory as 8-bit or 16-bit, mono or stereo frames and reads single values
 * from it as floats. The constructor corrects unusable arguments and fills the buffer with
 * silence, and CreateAudioSample then copies data over it when given some. Every size and offset
 * comes from BytesPerFrame, so the format must be settled before the buffer is made.
 */
#include <algorithm>
#include <cstring>

#include "platform/sound.h"

TAudioSample::TAudioSample(int length, int hz, int format)
    : FrameCount(std::max(0, length)), Rate(hz > 0 ? hz : 11025), SampleFormat(format) {
  if (SampleFormat < SF_MONO8 || SampleFormat > SF_STEREO16) SampleFormat = SF_MONO8;
  // Silence is 128 in the unsigned 8-bit formats and 0 in the signed 16-bit ones.
  Bytes.assign(static_cast<std::size_t>(FrameCount) * BytesPerFrame(), SampleFormat == SF_MONO8 || SampleFormat == SF_STEREO8 ? 128 : 0);
}

int TAudioSample::Channels() const { return SampleFormat == SF_STEREO8 || SampleFormat == SF_STEREO16 ? 2 : 1; }

int TAudioSample::BytesPerFrame() const {
  bool wide = SampleFormat == SF_MONO16 || SampleFormat == SF_STEREO16;
  return Channels() * (wide ? 2 : 1);
}

// Gives a level from -1 to just under 1, and 0 for frames outside the sample. For 8 bits, 0 gives
// -1.0, 128 gives 0 and 255 gives about 0.992.
float TAudioSample::Value(int frame, int channel) const {
  if (frame < 0 || frame >= FrameCount) return 0;
  // Any channel other than 0 means the second one in stereo; mono ignores the argument.
  int c = Channels() == 2 ? (channel != 0) : 0;
  const std::uint8_t* p = Bytes.data() + static_cast<std::size_t>(frame) * BytesPerFrame();
  if (SampleFormat == SF_MONO8 || SampleFormat == SF_STEREO8) return (p[c] - 128) / 128.0f;
  std::int16_t v;
  // Copied out because the byte buffer cannot simply be read as 16-bit values. The bytes are taken
  // in the machine's own order.
  std::memcpy(&v, p + 2 * c, 2);
  return v / 32768.0f;
}

// data must hold at least length times BytesPerFrame bytes, counted in the format after
// correction. With null data the sample stays silent.
TAudioSamplePtr CreateAudioSample(int length, int hz, int format, const void* data) {
  auto sample = std::make_shared<TAudioSample>(length, hz, format);
  if (data && sample->Length() > 0)
    std::memcpy(sample->Samples(), data, static_cast<std::size_t>(sample->Length()) * sample->BytesPerFrame());
  return sample;
}
