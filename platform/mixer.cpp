// Our own mixer on SDL's audio device. Without a device (and always in
// headless runs) playback advances by the clock, so sounds still end.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/headless.h"
#include "platform/mix_limiter.h"
#include "platform/sound.h"
#include "platform/system.h"

class TChannel {
 public:
  TSoundPtr Sound;
  double Pos = 0;  // in frames of the sound's sample
  float Volume = 1;
  bool Paused = false;
  bool Active = false;
  int LastClock = 0;  // clock mode: when the position was last advanced

  // Moves on by `frames` sample frames; a non-looping sound ends at its end.
  void Advance(double frames) {
    if (!Active || Paused) return;
    const TAudioSample& s = *Sound->Sample;
    Pos += frames;
    if (Pos < s.Length()) return;
    if (Sound->Loop && s.Length() > 0) Pos = std::fmod(Pos, s.Length());
    else Active = false;
  }
};

namespace {
class TMixer {
 public:
  TMixer() {
    if (UseAudioDevice() && InitSdlSubsystem(SDL_INIT_AUDIO)) {
      SDL_AudioSpec want{}, have{};
      want.freq = 44100;
      want.format = AUDIO_F32SYS;
      want.channels = 2;
      want.samples = 1024;
      want.callback = &TMixer::Callback;
      want.userdata = this;
      Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (Device) {
        Rate = have.freq;
        SDL_PauseAudioDevice(Device, 0);
      }
    }
  }
  ~TMixer() {
    if (Device && SDL_WasInit(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(Device);
  }

  TChannelPtr Alloc() {
    Lock lock(*this);
    auto channel = std::make_shared<TChannel>();
    channel->LastClock = MillisecsNow();
    Prune();
    Channels.push_back(channel);
    return channel;
  }

  // Runs `change` on the channel with the callback held off; in clock mode the
  // channel is first brought up to date.
  template <class F>
  void With(const TChannelPtr& channel, F change) {
    if (!channel) return;
    Lock lock(*this);
    if (!Device) {
      int now = MillisecsNow();
      if (channel->Active && !channel->Paused)
        channel->Advance((now - channel->LastClock) * channel->Sound->Sample->Hz() / 1000.0);
      channel->LastClock = now;
    }
    change(*channel);
  }

 private:
  struct Lock {
    explicit Lock(TMixer& m) : Mixer(m) {
      if (Mixer.Device) SDL_LockAudioDevice(Mixer.Device);
    }
    ~Lock() {
      if (Mixer.Device) SDL_UnlockAudioDevice(Mixer.Device);
    }
    TMixer& Mixer;
  };

  // Channels nobody else holds and that are silent can go.
  void Prune() {
    std::erase_if(Channels, [](const TChannelPtr& c) { return c.use_count() == 1 && !c->Active; });
  }

  static void Callback(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<TMixer*>(userdata);
    auto* out = reinterpret_cast<float*>(stream);
    int frames = len / static_cast<int>(2 * sizeof(float));
    std::fill(out, out + 2 * frames, 0.0f);
    for (const TChannelPtr& c : mixer->Channels) mixer->Mix(*c, out, frames);
    mixer->Limiter.Process(out, frames);
  }

  void Mix(TChannel& c, float* out, int frames) {
    for (int f = 0; f < frames && c.Active && !c.Paused; ++f) {
      const TAudioSample& s = *c.Sound->Sample;
      int i = static_cast<int>(c.Pos);
      float t = static_cast<float>(c.Pos - i);
      int j = i + 1 < s.Length() ? i + 1 : (c.Sound->Loop ? 0 : i);
      for (int ch = 0; ch < 2; ++ch)
        out[2 * f + ch] += c.Volume * (s.Value(i, ch) * (1 - t) + s.Value(j, ch) * t);
      c.Advance(static_cast<double>(s.Hz()) / Rate);
    }
  }

  SDL_AudioDeviceID Device = 0;
  int Rate = 44100;
  TMixLimiter Limiter;  // the callback's own
  std::vector<TChannelPtr> Channels;
};

TMixer& Mixer() {
  static TMixer mixer;
  return mixer;
}
}  // namespace

TSoundPtr LoadSound(const TAudioSamplePtr& sample, int flags) {
  return sample ? std::make_shared<TSound>(sample, (flags & SOUND_LOOP) != 0) : nullptr;
}

TSoundPtr LoadSound(const std::string& url, int flags) { return LoadSound(LoadAudioSample(url), flags); }

TChannelPtr AllocChannel() { return Mixer().Alloc(); }

TChannelPtr PlaySound(const TSoundPtr& sound, const TChannelPtr& channel) {
  TChannelPtr target = channel ? channel : AllocChannel();
  Mixer().With(target, [&](TChannel& c) {
    c.Sound = sound;
    c.Pos = 0;
    c.Paused = false;
    c.Active = sound && sound->Sample && sound->Sample->Length() > 0;
  });
  return target;
}

void StopChannel(const TChannelPtr& channel) {
  Mixer().With(channel, [](TChannel& c) { c.Active = false; });
}

namespace {
// A loop that waits for a sound to end without sleeping or presenting would
// spin forever on the virtual clock; past many queries at one instant, each
// query lets a millisecond pass.
void LetTimePassWhenSpinning() {
  static int lastClock = -1;
  static int queries = 0;
  int now = MillisecsNow();
  queries = now == lastClock ? queries + 1 : 0;
  lastClock = now;
  if (queries > 1000) DelayMillisecs(1);
}
}  // namespace

bool ChannelPlaying(const TChannelPtr& channel) {
  if (IsHeadless()) LetTimePassWhenSpinning();
  bool playing = false;
  Mixer().With(channel, [&](TChannel& c) { playing = c.Active; });
  return playing;
}

void SetChannelVolume(const TChannelPtr& channel, float volume) {
  float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  Mixer().With(channel, [&](TChannel& c) { c.Volume = v; });
}

void PauseChannel(const TChannelPtr& channel) {
  Mixer().With(channel, [](TChannel& c) { c.Paused = true; });
}

void ResumeChannel(const TChannelPtr& channel) {
  Mixer().With(channel, [](TChannel& c) { c.Paused = false; });
}
