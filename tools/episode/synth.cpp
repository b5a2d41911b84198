/*
 * Computes the samples of effects and songs from their recipes. RenderTone and RenderSong both add
 * f / kSampleRate to a running phase, counted in periods, and let Oscillator turn it into a wave
 * value, so a change of pitch makes no jump in the phase. The noise state belongs to the caller,
 * one set per tone or voice with the same start, so equal recipes give equal samples.
 */
#include "tools/episode/synth.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace episode {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The same noise at every build.
struct NoiseSource {
  uint32_t State = 0x12345678u;
  double Next() {
    // The unsigned product wraps at 2^32 by design. The upper 24 bits divided by 2^23 give 0 to
    // just under 2, hence a result from -1 to just under 1.
    State = State * 1664525u + 1013904223u;
    return static_cast<double>(State >> 8) / 8388608.0 - 1.0;
  }
};

double Oscillator(Wave w, double phase, double duty, NoiseSource& noise, double& held, double& lastPhase) {
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Square: return p < duty ? 1.0 : -1.0;
    // Rises from -1 at p = 0 to 1 at 0.5 and falls back; p = 0.75 gives 0.
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Sine: return std::sin(2 * kPi * p);
    // A p below the last one means the phase has wrapped. held starts at 0, so noise is silent
    // until the first wrap.
    case Wave::Noise:
      // A new random value at every period: the pitch sets how bright it sounds.
      if (p < lastPhase) held = noise.Next();
      lastPhase = p;
      return held;
  }
  return 0;
}

}  // namespace

double NotePitch(const std::string& name) {
  static const std::map<char, int> semis = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.size() < 2 || !semis.count(name[0])) return 0;
  int s = semis.at(name[0]);
  size_t i = 1;
  if (name[i] == '#') s += 1, ++i;
  else if (name[i] == 'b') s -= 1, ++i;
  // Exactly one octave digit must remain: "C10" and "F#" both give 0, the latter before name[i] is
  // read past the accidental.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return 0;
  int octave = name[i] - '0';
  // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C4 gives 60, about 261.6 Hz.
  int midi = 12 * (octave + 1) + s;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool ParseWave(const std::string& name, Wave& wave) {
  static const std::map<std::string, Wave> waves = {{"square", Wave::Square}, {"triangle", Wave::Triangle},
                                                    {"saw", Wave::Saw}, {"sine", Wave::Sine}, {"noise", Wave::Noise}};
  auto it = waves.find(name);
  if (it == waves.end()) return false;
  wave = it->second;
  return true;
}

Samples RenderTone(const Tone& t) {
  int n = std::max(1, static_cast<int>(t.Seconds * kSampleRate));
  Samples out(n);
  NoiseSource noise;
  double phase = 0, held = 0, last = 0;
  // At most 88 samples, 4 ms. Under 4 samples it is 0, and the division by attack below is not
  // reached.
  int attack = std::min(n / 4, kSampleRate / 250);
  for (int i = 0; i < n; ++i) {
    double pos = static_cast<double>(i) / n;
    double f;
    if (!t.Notes.empty()) {
      // Each note gets an equal share: of 4 notes, pos 0.6 gives 2.4 and picks index 2.
      f = t.Notes[std::min(t.Notes.size() - 1, static_cast<size_t>(pos * t.Notes.size()))];
    } else {
      f = t.From * std::pow(t.To / t.From, pos);  // an even sweep in musical steps
    }
    f += t.Vibrato * std::sin(2 * kPi * 12.0 * i / kSampleRate);
    phase += f / kSampleRate;
    double env = i < attack ? static_cast<double>(i) / attack : 1.0 - 0.85 * pos;
    // The decay alone would stop at 0.15; the last fifth is pulled down towards 0 to avoid a
    // click.
    if (pos > 0.8) env *= (1.0 - pos) / 0.2;
    out[i] = static_cast<float>(t.Volume * env * Oscillator(t.Shape, phase, t.Duty, noise, held, last));
  }
  return out;
}

Samples RenderSong(const std::vector<Voice>& voices, double stepSeconds) {
  size_t steps = 0;
  for (const auto& v : voices) steps = std::max(steps, v.Pitch.size());
  int perStep = static_cast<int>(stepSeconds * kSampleRate);
  Samples out(steps * perStep, 0.0f);
  for (const auto& v : voices) {
    if (v.Pitch.empty()) continue;
    NoiseSource noise;
    double phase = 0, held = 0, last = 0;
    int sinceStart = 0;
    for (size_t s = 0; s < steps; ++s) {
      size_t k = s % v.Pitch.size();
      // Start is indexed like Pitch and must be as long. A step without the flag holds the note,
      // and its fading goes on.
      if (v.Start[k]) sinceStart = 0;
      for (int i = 0; i < perStep; ++i, ++sinceStart) {
        double f = v.Pitch[k];
        if (f <= 0) continue;
        phase += f / kSampleRate;
        // Each note starts loud and fades a little, with a short click-free attack.
        double t = static_cast<double>(sinceStart) / kSampleRate;
        // Full level after 5 ms, then a fall to a floor of 0.35 at about 0.43 s.
        double env = std::min(1.0, t * 200.0) * std::max(0.35, 1.0 - t * 1.5);
        out[s * perStep + i] += static_cast<float>(v.Volume * env * Oscillator(v.Shape, phase, v.Duty, noise, held, last));
      }
    }
  }
  // Voices simply add up and may pass 1.
  for (float& x : out) x = std::clamp(x, -1.0f, 1.0f);
  return out;
}

}  // namespace episode
