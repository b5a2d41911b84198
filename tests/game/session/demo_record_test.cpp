#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/startup/number_text.h"
#include "game/session/game.h"
#include "game/session/high_score_list.h"
#include "platform/text.h"
#include "tests/game/session/episode_game.h"
#include "tests/support/be_bytes.h"
#include "tests/support/scratch_dir.h"
#include "world/objects/actor.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace {

// Each drawn frame of play as a line: map number, score, lives, and the
// hero's position and action.
void Trace(TGame& g, std::vector<std::string>& lines) {
  g.AfterFrame = [&lines](TGame& game) {
    std::string s = std::to_string(game.Gamestate->MapOn) + " " + std::to_string(game.Gamestate->Score) + " " +
                    std::to_string(game.Gamestate->Lives);
    if (auto* hero = dynamic_cast<TActor*>(game.Player.get()))
      s += " " + FormatFloatText(hero->PosX) + " " + FormatFloatText(hero->PosY) + " " + std::to_string(hero->Action);
    lines.push_back(s);
  };
}

size_t FirstWith(const std::vector<std::string>& lines, const std::string& head, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].rfind(head, 0) == 0) return i;
  return lines.size();
}

// From a new game on the world map: into the glade, right into the spikes,
// Try Again; into the spikes again, back to the world map; into the glade a
// second time, a few steps, Esc.
const char* kPlayScript =
    "wait 40\ndown 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\n"
    "press 32\nwait 60\n"
    "down 39\nwait 150\nup 39\nwait 150\npress 13\nwait 40\n"  // the dialog: Try Again
    "down 39\nwait 150\nup 39\nwait 150\npress 40\nwait 5\npress 13\nwait 40\n"  // Exit to the map
    "press 32\nwait 60\ndown 39\nwait 30\nup 39\nwait 10\n"
    "press 27\n";

}  // namespace

// A recorded game replays frame for frame, the two answers of the death
// dialog included.
TEST(DemoRecording, APlayedGameReplaysFrameForFrame) {
  std::vector<std::string> played, replayed;
  {
    TEpisodeGame e(kPlayScript);
    TGame& g = *e.Game;
    ASSERT_TRUE(g.NewGame(-1, 2));
    Trace(g, played);
    EXPECT_EQ(g.LevelLoop(false), LOOP_MENU);
    g.FreeGame();
    const std::string demo = e.Dir.Read("demo.dmo");
    ASSERT_GT(demo.size(), 25u + 22u);
    e.Dir.Write("Data/Demos/copy.dmo", demo);

    Trace(g, replayed);
    EXPECT_FALSE(g.PlayDemo("Data/Demos/copy.dmo"));
    // The frame bytes and one byte for each answer.
    const size_t header = 4 + std::string("DATA/LEVELS/WORLDMAP.MAP").size() + 21;
    EXPECT_EQ(demo.size(), header + played.size() + 1 + 2);
  }
  // Both deaths and both glade visits happened.
  const size_t glade = FirstWith(played, "0 ");
  const size_t map = FirstWith(played, "-1 ", glade);
  ASSERT_LT(glade, played.size());
  ASSERT_LT(map, played.size());
  EXPECT_LT(FirstWith(played, "0 ", map), played.size());
  EXPECT_NE(played[glade].substr(0, 8), played.back().substr(0, 8));  // two lives were lost
  ASSERT_EQ(replayed.size(), played.size());
  for (size_t i = 0; i < played.size(); ++i) ASSERT_EQ(replayed[i], played[i]) << "frame " << i;
}

// A single level chosen outside the program folder, as NEW GAME's dialog
// may: its demo names it there and replays frame for frame, its save loads
// again, and a death in the loaded game restarts it from that file.
TEST(DemoRecording, ALevelFromOutsideTheProgramFolderReplaysSavesAndLoads) {
  TScratchDir elsewhere;
  std::filesystem::create_directories(elsewhere.Path / "My Levels");
  std::filesystem::copy_file(BuildFolder() + "/Data/Levels/glade.map", elsewhere.Path / "My Levels/Glade Copy.map");
  const std::string level = (elsewhere.Path / "My Levels/Glade Copy.map").string();
  std::vector<std::string> played, replayed;
  std::string script = "wait 20\ndown 39\nwait 40\nup 39\nwait 10\npress 27\n";
  // Past the playback: answers for a message box, should the load refuse.
  script += "wait 600\n";
  for (int i = 0; i < 20; ++i) script += "press 13\nwait 1\n";
  TEpisodeGame e(script);
  TGame& g = *e.Game;
  ASSERT_TRUE(g.LoadLevel(level, true, false, false, 2, ""));
  g.StartDemoRecording();
  Trace(g, played);
  EXPECT_EQ(g.LevelLoop(false), LOOP_MENU);
  ASSERT_EQ(g.SaveGame("elsewhere", 3), 0);
  const auto& hero = dynamic_cast<TActor&>(*g.Player);
  const float x = hero.PosX;
  g.FreeGame();
  EXPECT_EQ(e.Dir.Read("demo.dmo").substr(4, level.size()), UpperString(level));

  Trace(g, replayed);
  EXPECT_FALSE(g.PlayDemo("demo.dmo"));
  EXPECT_EQ(g.CurrentLevel, level);  // found again whatever the case
  ASSERT_GT(played.size(), 50u);
  EXPECT_EQ(replayed, played);

  g.AfterFrame = nullptr;
  ASSERT_EQ(g.LoadGame(3), 0);
  ASSERT_TRUE(g.IsInGame());
  EXPECT_EQ(g.Gamestate->MapOn, MAPON_FILE);
  EXPECT_EQ(dynamic_cast<TActor&>(*g.Player).PosX, x);
  g.RestartLevel();
  ASSERT_TRUE(g.IsInGame());
  EXPECT_EQ(g.CurrentLevel, UpperString(level));
  EXPECT_NE(dynamic_cast<TActor&>(*g.Player).PosX, x);  // back at the level's start
  EXPECT_NE(e.Log().find("Reading file \"" + UpperString(level) + "\""), std::string::npos);
}

// Playback ends at the end of the file with 4, or with any key (true).
TEST(DemoPlayback, EndsAtTheEndOfItsFileOrOnAKey) {
  TEpisodeGame e("wait 200\npress 65\n");
  TGame& g = *e.Game;
  const std::string head = TBeBytes().Str("DATA/LEVELS/GLADE.MAP").Int(0).Byte(3).Byte(5).Byte(0).Byte(0).Int(20000).Int(0).Byte(2).Int(0).Data;
  std::vector<std::string> frames;
  Trace(g, frames);
  // No frame bytes: the first frame ends it, undrawn.
  e.Dir.Write("Data/Demos/empty.dmo", head);
  EXPECT_FALSE(g.PlayDemo("Data/Demos/empty.dmo"));
  EXPECT_TRUE(frames.empty());
  EXPECT_FALSE(g.Map);
  // A long demo: the key of the script ends it.
  e.Dir.Write("Data/Demos/long.dmo", head + std::string(5000, '\0'));
  EXPECT_TRUE(g.PlayDemo("Data/Demos/long.dmo"));
  EXPECT_GT(frames.size(), 0u);
  EXPECT_LT(frames.size(), 200u);
  // Damaged demos and levels outside Data/Levels/ are not played.
  for (const std::string& bad : {std::string(), TBeBytes().Int(1 << 30).Data,
                                 TBeBytes().Str("DATA/TILESET/MEADOW.TIL").Data + head.substr(25),
                                 TBeBytes().Str("DATA/LEVELS/GLADE.MAP").Int(0).Data,
                                 TBeBytes().Str("DATA/LEVELS/GLADE.MAP").Int(0).Byte(3).Byte(5).Byte(0).Byte(0).Int(0).Int(0).Byte(2).Int(77).Data}) {
    e.Dir.Write("Data/Demos/bad.dmo", bad);
    EXPECT_FALSE(g.PlayDemo("Data/Demos/bad.dmo"));
    EXPECT_FALSE(g.Map);
  }
  EXPECT_FALSE(g.PlayDemo("Data/Demos/none.dmo"));
}

// A demo whose hero dies with no lives left ends there by itself: the
// game-over box waits for no key in a playback.
TEST(DemoPlayback, GameOverEndsAPlaybackWithoutAKey) {
  TEpisodeGame e;
  TGame& g = *e.Game;
  // The glade with no lives left: the hero walks right into the spikes.
  const std::string head =
      TBeBytes().Str("DATA/LEVELS/GLADE.MAP").Int(0).Byte(0).Byte(0).Byte(0).Byte(0).Int(20000).Int(0).Byte(2).Int(0).Data;
  std::vector<std::string> frames;
  Trace(g, frames);
  e.Dir.Write("Data/Demos/over.dmo", head + std::string(3000, '\x01'));
  EXPECT_FALSE(g.PlayDemo("Data/Demos/over.dmo"));
  EXPECT_LT(frames.size(), 2999u);  // it ended before the file did
}

// The table's demo after a game that held the world map plays as it does
// in the title cycle: the old world map is gone, so no death asks the dialog
// and no exit leads back to it.
TEST(HighScoreScreen, TheDemoAfterAGamePlaysAsInTheTitleCycle) {
  std::vector<std::string> cycle, after;
  {
    TEpisodeGame e;
    Trace(*e.Game, cycle);
    EXPECT_FALSE(e.Game->ShowHighScores(false));
  }
  TEpisodeGame e;
  TGame& g = *e.Game;
  ASSERT_TRUE(g.NewGame(-1, 2));
  g.LeaveWorldMap(0);
  ASSERT_TRUE(g.WorldMap);
  g.FreeLevel();
  Trace(g, after);
  const auto trace = g.AfterFrame;
  int worldHeld = 0;
  g.AfterFrame = [&](TGame& game) {
    trace(game);
    worldHeld += game.WorldMap ? 1 : 0;
  };
  EXPECT_FALSE(g.ShowHighScores(false));
  ASSERT_GT(cycle.size(), 100u);
  EXPECT_EQ(after, cycle);
  EXPECT_EQ(worldHeld, 0);
}

// After a game, a score above the eighth gets its row and the name typed;
// a score equal to the eighth does not; Esc leaves the row without a name;
// without highscore.dmo nothing is entered.
TEST(HighScoreScreen, AQualifyingScoreIsEnteredByName) {
  struct Case {
    const char* what;
    int32_t above;  // the final score minus the eighth row's
    const char* typed;
    bool demo;
    const char* name;  // the new row's name, or null for no new row
  } cases[] = {
      {"one more than the eighth", 1, "type ANNA\\n\n", true, "ANNA"},
      {"equal to the eighth", 0, "type ANNA\\n\n", true, nullptr},
      {"Esc in the name field", 1, "type ANNA\\e\n", true, ""},
      {"no highscore.dmo", 1, "type ANNA\\n\n", false, nullptr},
  };
  for (const Case& c : cases) {
    TEpisodeGame e(std::string("wait 5\n") + c.typed + "wait 30\npress 65\n");
    TGame& g = *e.Game;
    if (!c.demo) std::filesystem::remove(e.Dir.Path / "Data/Demos/highscore.dmo");
    g.HighScores->LoadDefaults();
    std::vector<std::pair<std::string, int32_t>> before;
    for (const auto& row : g.HighScores->Entries) before.emplace_back(row->Name, row->Score);
    const int32_t score = before.back().second + c.above;
    g.Gamestate->Score = score;
    g.ShowHighScores(true);
    std::vector<std::pair<std::string, int32_t>> after;
    for (const auto& row : g.HighScores->Entries) after.emplace_back(row->Name, row->Score);
    ASSERT_EQ(after.size(), 8u) << c.what;
    if (!c.name) {
      EXPECT_EQ(after, before) << c.what;
      continue;
    }
    // The new row stands above the first lower score; the last row dropped out.
    size_t at = 0;
    while (at < 8 && before[at].second >= score) ++at;
    ASSERT_LT(at, 8u) << c.what;
    EXPECT_EQ(after[at], std::make_pair(std::string(c.name), score)) << c.what;
    for (size_t i = 0; i < at; ++i) EXPECT_EQ(after[i], before[i]) << c.what;
    for (size_t i = at + 1; i < 8; ++i) EXPECT_EQ(after[i], before[i - 1]) << c.what;
  }
}
