#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/startup/number_text.h"
#include "game/session/game.h"
#include "tests/game/session/episode_game.h"
#include "world/objects/actor.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSources = fs::path(TARNOVEX_SOURCE_DIR) / "content" / "demos";
// At 60 frames a second.
constexpr size_t kFortySeconds = 40 * 60;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The lines that say something: no comments, no empty lines, no CR.
std::string Significant(const std::string& text) {
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    out += line + "\n";
  }
  return out;
}

// Where the hero stands and what the game holds when the playback ends.
std::string EndState(TGame& g) {
  std::string s = "level  = " + g.CurrentLevel + "\n";
  s += "map on = " + std::to_string(g.Gamestate->MapOn) + "\n";
  if (auto* hero = dynamic_cast<TActor*>(g.Player.get())) {
    s += "hero x = " + FormatFloatText(hero->PosX) + "\n";
    s += "hero y = " + FormatFloatText(hero->PosY) + "\n";
    s += "action = " + std::to_string(hero->Action) + "\n";
  }
  s += "score  = " + std::to_string(g.Gamestate->Score) + "\n";
  s += "lives  = " + std::to_string(g.Gamestate->Lives) + "\n";
  s += "ammo   = " + std::to_string(g.Gamestate->Ammo) + "\n";
  return s;
}

std::vector<std::string> DemoNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(kSources, ec))
    if (f.path().extension() == ".txt") names.push_back(f.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// The episode ships the high-score demo and numbered demos from demo0 on,
// each of the numbered ones at least forty seconds long.
TEST(ShippedDemos, TheEpisodeHasItsDemos) {
  const std::vector<std::string> names = DemoNames();
  for (const char* name : {"highscore", "demo0", "demo1"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  for (const std::string& name : names) {
    const fs::path dmo = fs::path(BuildFolder()) / "Data" / "Demos" / (name + ".dmo");
    ASSERT_TRUE(fs::exists(dmo)) << dmo;
    if (name == "highscore") continue;
    const std::string bytes = ReadText(dmo);
    const size_t header = 4 + (bytes.size() > 3 ? static_cast<uint8_t>(bytes[3]) : 0) + 21;
    EXPECT_GE(bytes.size(), header + kFortySeconds) << name;
  }
}

// Every shipped demo replayed through the level loop ends in the state its
// source's ".end" file says; a change to the play that moves the hero
// elsewhere fails here. The message shows the state reached, for an author
// who changed a demo on purpose.
class ShippedDemo : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedDemo, EndsWhereItsEndFileSays) {
  const std::string name = GetParam();
  TEpisodeGame e;
  TGame& g = *e.Game;
  const bool high = name == "highscore";
  ASSERT_TRUE(g.StartPlayback("Data/Demos/" + name + ".dmo", high ? GAMETYPE_HIGHSCORES : GAMETYPE_DEMO, !high));
  EXPECT_EQ(g.LevelLoop(!high), LOOP_LEVEL_DONE);
  const std::string reached = EndState(g);
  const fs::path end = kSources / (name + ".end");
  EXPECT_EQ(Significant(ReadText(end)), reached) << end.string() << " should say:\n" << reached;
}

INSTANTIATE_TEST_SUITE_P(Episode, ShippedDemo, ::testing::ValuesIn(DemoNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
