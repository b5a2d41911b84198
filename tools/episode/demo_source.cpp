/*
 * Turns a demo source into one byte stream, written strictly in order: level path with its length,
 * game state, then the input. BuildDemo reads the [demo] keys first because the path and the state
 * depend on them, then expands each [input] line into bytes. The caller's bytes are assigned only
 * at the end, so a failure leaves them as they were.
 */
#include "tools/episode/demo_source.h"

#include <algorithm>
#include <cstdlib>

#include "engine/startup/config.h"
#include "platform/stream.h"
#include "platform/text.h"
#include "tools/episode/source_text.h"
#include "world/state/game_input.h"
#include "world/state/game_state.h"

namespace episode {

namespace {

// Held for the whole run.
const std::pair<const char*, uint8_t> kHeld[] = {
    {"right", TGameInput::BIT_RIGHT}, {"left", TGameInput::BIT_LEFT}, {"up", TGameInput::BIT_UP},
    {"down", TGameInput::BIT_DOWN},   {"jump", TGameInput::BIT_JUMP},
};
// Hit in the run's first frame only.
const std::pair<const char*, uint8_t> kHits[] = {{"pogo", TGameInput::BIT_POGO}, {"fire", TGameInput::BIT_FIRE}};

// Adds the bit of a known word to bits. An unknown word leaves bits alone, so the caller can try
// one list after the other.
bool Flag(const std::pair<const char*, uint8_t>* list, size_t n, const std::string& word, uint8_t& bits) {
  for (size_t i = 0; i < n; ++i)
    if (word == list[i].first) {
      bits |= list[i].second;
      return true;
    }
  return false;
}

// Where the game state of a new game on the level says it is: -1 the world
// map, the number of a listed level, or -2 for a level by file.
int32_t MapOnOf(const std::string& level, const TGlobalConsts& c) {
  // The world map is tested first and wins over a listing in LVL_FILES. Case does not matter in
  // either comparison.
  if (!c.LVL_WORLDMAP.empty() && Lower(level) == Lower(c.LVL_WORLDMAP)) return MAPON_WORLDMAP;
  for (size_t i = 0; i < c.LVL_FILES.size(); ++i)
    if (Lower(level) == Lower(c.LVL_FILES[i])) return static_cast<int32_t>(i);
  return MAPON_FILE;
}

bool Skill(const std::string& v, uint8_t& skill) {
  const std::string s = Lower(v);
  // 0 stands for an unknown word, which works only while no SKILL_ constant is 0.
  skill = s == "easy" ? SKILL_EASY : s == "normal" ? SKILL_NORMAL : s == "hard" ? SKILL_HARD : 0;
  return skill != 0;
}

}  // namespace

bool BuildDemo(const std::string& path, const TGlobalConsts& consts, std::vector<uint8_t>& bytes, std::string& error) {
  SourceText src;
  if (!src.Load(path, error)) return false;
  const SourceSection* demo = src.Find("demo");
  const SourceSection* input = src.Find("input");
  if (!demo || !input) {
    error = path + ": needs a [demo] and an [input] section";
    return false;
  }
  std::string level;
  uint8_t skill = SKILL_NORMAL;
  // The callback returns an empty string for an accepted key and a message otherwise. Without a
  // skill key the demo keeps SKILL_NORMAL.
  if (!src.ReadKeys(*demo, [&](const std::string& k, const std::string& v) -> std::string {
        if (k == "level") level = v;
        else if (k == "skill") return Skill(v, skill) ? "" : "skill is easy, normal or hard";
        else return "unknown key \"" + k + "\"";
        return "";
      }, error))
    return false;
  if (level.empty()) {
    error = path + ": [demo] names no level";
    return false;
  }

  auto out = CreateMemoryStream();
  TStreamPtr s = BigEndianStream(out);
  const std::string stored = UpperString("Data/Levels/" + level + ".map");
  // The length goes first and counts the converted string, not the level name from the source.
  s->WriteInt(static_cast<int32_t>(stored.size()));
  s->WriteString(stored);
  // A new game's state, as the level loader's Init leaves it.
  TGameState state;
  // Only these fields are set; the others keep what TGameState's constructor gives them.
  state.Skill = skill;
  state.Lives = consts.DEF_LIVES;
  state.Ammo = consts.DEF_AMMO;
  state.NextLife = consts.DEF_NEXT_LIFE_SCORE;
  state.MapOn = MapOnOf(level, consts);
  state.WriteState(s);

  for (const SourceLine& line : input->Lines) {
    // A ';' starts a comment. Without one, find returns npos and substr keeps the whole line.
    const std::vector<std::string> words = Words(line.Text.substr(0, line.Text.find(';')));
    if (words.empty()) continue;
    if (words[0] == "dialog") {
      if (words.size() != 2 || (words[1] != "again" && words[1] != "leave")) {
        error = src.Where(line, "\"dialog again\" or \"dialog leave\"");
        return false;
      }
      // An answer is a single byte of its own at this point in the stream, so its line has to
      // stand between the runs where the dialog appears.
      s->WriteByte(words[1] == "again" ? 1 : 0);
      continue;
    }
    char* end = nullptr;
    const long frames = std::strtol(words[0].c_str(), &end, 10);
    // The end test rejects words such as "10x". A number too large for strtol comes back as
    // LONG_MAX and fails the upper limit.
    if (*end != 0 || frames < 1 || frames > 100000) {
      error = src.Where(line, "a run begins with its number of frames");
      return false;
    }
    uint8_t held = 0, hits = 0;
    for (size_t i = 1; i < words.size(); ++i)
      if (!Flag(kHeld, std::size(kHeld), words[i], held) && !Flag(kHits, std::size(kHits), words[i], hits)) {
        error = src.Where(line, "unknown input \"" + words[i] + "\"");
        return false;
      }
    // "3 right fire" gives right and fire in the first byte and right alone in the next two. A
    // bare "30" gives 30 bytes of 0.
    for (long f = 0; f < frames; ++f) s->WriteByte(static_cast<uint8_t>(held | (f == 0 ? hits : 0)));
  }
  bytes = out->Data();
  return true;
}

}  // namespace episode
