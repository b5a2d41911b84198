#pragma once
// Sounds and music made from text recipes: oscillators with a pitch sweep or
// a sequence of notes, an envelope, and simple mixing of voices.
#include <cstdint>
#include <string>
#include <vector>

namespace episode {

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;  // mono, -1 .. 1

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Tone {
  Wave Shape = Wave::Square;
  double Seconds = 0.1;
  double From = 440, To = 440;  // pitch at the start and the end (Hz)
  std::vector<double> Notes;    // when set: pitches played one after the other
  double Volume = 0.5;
  double Vibrato = 0;           // depth in Hz, at 12 Hz
  double Duty = 0.5;            // square waves
};

// A note name (C4, F#3, Bb5) to its pitch in Hz; 0 when it is none.
double NotePitch(const std::string& name);
bool ParseWave(const std::string& name, Wave& wave);

// One effect: the tone with a short attack and a decay to silence.
Samples RenderTone(const Tone& tone);

// One voice of a song: a pitch per step (0 = rest), a flag for the steps
// that start a note, played on a wave at a volume.
struct Voice {
  Wave Shape = Wave::Square;
  double Volume = 0.2;
  double Duty = 0.5;
  std::vector<double> Pitch;
  std::vector<bool> Start;
};

// Mixes the voices; each repeats until the longest one ends.
Samples RenderSong(const std::vector<Voice>& voices, double stepSeconds);

// 16-bit mono PCM; false when the file cannot be written.
bool WriteWav(const Samples& s, const std::string& path);
// Ogg Vorbis through libvorbisenc with a fixed stream serial, so that the
// same samples give the same file.
bool WriteOgg(const Samples& s, const std::string& path);

}  // namespace episode
