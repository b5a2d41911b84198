/*
 * Reads sound recipes and songs from sectioned text into the Tone and Voice records of the synth.
 * Both loaders stop at the first bad entry and return false with a message, and what they appended
 * before that stays in the caller's vector. A song's step length is worked out after all its
 * sections, so [song] may stand anywhere in the file.
 */
#include "tools/episode/audio_source.h"

#include <cstdlib>

#include "tools/episode/source_text.h"

namespace episode {
namespace {

// The number must reach to the end of the string: "1.5" passes, "1.5s" and "" don't. out is
// written even on failure.
bool ToNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0';
}

}  // namespace

bool LoadSoundRecipes(const std::string& path, std::vector<NamedTone>& sounds, std::string& error) {
  SourceText src;
  if (!src.Load(path, error)) return false;
  for (const auto& sec : src.Sections) {
    NamedTone t{sec.Name, {}};
    bool ok = src.ReadKeys(sec, [&](const std::string& key, const std::string& value) -> std::string {
      double v = 0;
      bool good = true;
      if (key == "wave") {
        good = ParseWave(value, t.Recipe.Shape);
      } else if (key == "notes") {
        for (const auto& w : Words(value)) {
          double p = NotePitch(w);
          // Keeps an earlier bad note from being forgotten when a later one is good.
          good = good && p > 0;
          t.Recipe.Notes.push_back(p);
        }
      } else if (ToNumber(value, v)) {
        if (key == "time") t.Recipe.Seconds = v;
        else if (key == "from") t.Recipe.From = v;
        else if (key == "to") t.Recipe.To = v;
        else if (key == "volume") t.Recipe.Volume = v;
        else if (key == "vibrato") t.Recipe.Vibrato = v;
        else if (key == "duty") t.Recipe.Duty = v;
        else good = false;
      } else {
        good = false;
      }
      // Checks the whole recipe after each key, so the values a Tone starts with have to pass as
      // well, or the first key would be blamed for them.
      good = good && t.Recipe.From > 0 && t.Recipe.To > 0 && t.Recipe.Seconds > 0 && t.Recipe.Seconds <= 10;
      return good ? "" : "bad value for \"" + key + "\"";
    }, error);
    if (!ok) return false;
    sounds.push_back(t);
  }
  return true;
}

bool LoadSong(const std::string& path, std::vector<Voice>& voices, double& stepSeconds, std::string& error) {
  SourceText src;
  if (!src.Load(path, error)) return false;
  double tempo = 120, steps = 4;
  for (const auto& sec : src.Sections) {
    bool song = sec.Name == "song";
    // rfind at position 0 is a prefix test.
    if (!song && sec.Name.rfind("voice", 0) != 0) {
      error = path + ": [" + sec.Name + "]: expected [song] or [voice NAME]";
      return false;
    }
    Voice voice;
    for (const auto& line : sec.Lines) {
      std::string key, value;
      double v = 0;
      if (!SplitKeyValue(line.Text, key, value)) {
        // Further lines of notes.
        key = "notes";
        value = Trim(line.Text);
      }
      key = Lower(key);
      bool ok = true;
      if (song && key == "tempo") ok = ToNumber(value, tempo) && tempo > 0;
      else if (song && key == "steps") ok = ToNumber(value, steps) && steps > 0;
      else if (!song && key == "wave") ok = ParseWave(value, voice.Shape);
      else if (!song && key == "volume") ok = ToNumber(value, voice.Volume);
      else if (!song && key == "duty") ok = ToNumber(value, v) && (voice.Duty = v) > 0;
      else if (!song && key == "notes") {
        // Each word except the bar mark "|" is one step and adds one entry to both Pitch and
        // Start, which must stay equally long. A note of pitch p followed by "-" and "." gives the
        // pitches p, p, 0 and the starts true, false, false.
        for (const auto& w : Words(value)) {
          if (w == "|") continue;
          if (w == "-") {
            // Holds the previous pitch without a new start; after a rest, or as the first step,
            // that is 0 and so silence.
            voice.Pitch.push_back(voice.Pitch.empty() ? 0 : voice.Pitch.back());
            voice.Start.push_back(false);
          } else if (w == ".") {
            voice.Pitch.push_back(0);
            voice.Start.push_back(false);
          } else {
            double p = NotePitch(w);
            ok = ok && p > 0;
            voice.Pitch.push_back(p);
            voice.Start.push_back(true);
          }
        }
      } else {
        ok = false;
      }
      if (!ok) {
        error = src.Where(line, "bad line in [" + sec.Name + "]");
        return false;
      }
    }
    if (!song) voices.push_back(voice);
  }
  // Tempo counts beats per minute and steps divides a beat: 120 and 4 give 60 / 120 / 4 = 0.125
  // seconds.
  stepSeconds = 60.0 / tempo / steps;
  if (voices.empty()) {
    error = path + ": a song needs a [voice NAME] section";
    return false;
  }
  return true;
}

}  // namespace episode
