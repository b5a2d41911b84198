#pragma once
// Sound: audio samples (PCM), sounds (a sample with a loop flag) and
// channels mixed by our own mixer. Without an audio device everything
// works silently and playback still advances with the clock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Sample formats of CreateAudioSample.
enum TSampleFormat : int {
  SF_MONO8 = 1,     // unsigned 8-bit
  SF_MONO16 = 2,    // signed 16-bit, native order
  SF_STEREO8 = 3,
  SF_STEREO16 = 4,
};

class TAudioSample {
 public:
  TAudioSample(int length, int hz, int format);
  int Length() const { return FrameCount; }  // in sample frames
  int Hz() const { return Rate; }
  int Format() const { return SampleFormat; }
  int Channels() const;
  int BytesPerFrame() const;
  std::uint8_t* Samples() { return Bytes.data(); }  // Length() * BytesPerFrame()
  const std::uint8_t* Samples() const { return Bytes.data(); }
  // Frame i, channel c (0 left, 1 right; mono repeats) in -1..1.
  float Value(int frame, int channel) const;

 private:
  int FrameCount;
  int Rate;
  int SampleFormat;
  std::vector<std::uint8_t> Bytes;
};

class TSound {
 public:
  TSound(std::shared_ptr<const TAudioSample> sample, bool loop) : Sample(std::move(sample)), Loop(loop) {}
  std::shared_ptr<const TAudioSample> Sample;
  bool Loop;
};

class TChannel;  // opaque; owned by the mixer for as long as anyone holds it

using TAudioSamplePtr = std::shared_ptr<TAudioSample>;
using TSoundPtr = std::shared_ptr<TSound>;
using TChannelPtr = std::shared_ptr<TChannel>;

// A silent sample of `length` frames; with data, `length` frames are copied from it.
TAudioSamplePtr CreateAudioSample(int length, int hz, int format, const void* data = nullptr);
// WAV (PCM 8/16-bit) or OGG Vorbis, from a file or "incbin::" name; null on failure.
TAudioSamplePtr LoadAudioSample(const std::string& url);

enum { SOUND_LOOP = 1 };
// flags: SOUND_LOOP. Null for a null sample or a file that does not load.
TSoundPtr LoadSound(const TAudioSamplePtr& sample, int flags = 0);
TSoundPtr LoadSound(const std::string& url, int flags = 0);

TChannelPtr AllocChannel();
// Stops what the channel played and starts the sound from its beginning;
// a null or empty sound just silences the channel. Without a channel a new
// one is allocated. Returns the channel.
TChannelPtr PlaySound(const TSoundPtr& sound, const TChannelPtr& channel = nullptr);
void StopChannel(const TChannelPtr& channel);
// False once a non-looping sound has ended (or was stopped).
bool ChannelPlaying(const TChannelPtr& channel);
void SetChannelVolume(const TChannelPtr& channel, float volume);  // clamped to 0..1
void PauseChannel(const TChannelPtr& channel);
void ResumeChannel(const TChannelPtr& channel);
