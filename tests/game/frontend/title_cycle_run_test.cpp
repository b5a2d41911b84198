#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/game/menus/menu_fixture.h"
#include "tests/support/be_bytes.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

// The levels the log reads from position from on, in their order.
std::vector<std::string> LevelsRead(const std::string& log, size_t from) {
  std::vector<std::string> levels;
  const std::string head = "Reading file \"Data/Levels/";
  for (size_t at = log.find(head, from); at != std::string::npos; at = log.find(head, at + 1))
    levels.push_back(log.substr(at + head.size(), log.find('"', at + head.size()) - at - head.size()));
  return levels;
}

// A demo file of the level with the given path and number, in which the
// hero stands for the given frames.
std::string StandingDemo(const std::string& level, int32_t mapOn, int frames) {
  return TBeBytes()
             .Str(level)
             .Int(0)
             .Byte(3)
             .Byte(0)
             .Byte(0)
             .Byte(0)
             .Int(20000)
             .Int(0)
             .Byte(2)
             .Int(mapOn)
             .Data +
         std::string(static_cast<size_t>(frames), '\0');
}

// A high-score demo in the glade whose hero walks right into the spikes
// and then stands: after the death the bytes are 0, which a death dialog
// would read as "back to the world map".
std::string DemoDyingInTheGlade() {
  return TBeBytes()
             .Str("DATA/LEVELS/GLADE.MAP")
             .Int(0)  // score
             .Byte(3)  // lives
             .Byte(0)
             .Byte(0)
             .Byte(0)
             .Int(20000)
             .Int(0)
             .Byte(2)
             .Int(0)  // the glade, by number
             .Data +
         std::string(260, '\x01') + std::string(340, '\0');
}

}  // namespace

// The table's demo after a game over on the campaign plays as the title
// cycle plays it: the hero's death restarts the glade from its file. With
// the ended game's world map still held it would ask the death dialog,
// read a 0 and walk off to that world map instead.
TEST(HighScoreRun, AfterGameOverTheTablesDemoPlaysAsInTheTitleCycle) {
  TScratchDir dir;
  CopySampleData(dir);
  dir.Write("Data/Demos/highscore.dmo", DemoDyingInTheGlade());
  std::string ini = dir.Read("Data/game.ini");
  const size_t lives = ini.find("default lives           = 3");
  ASSERT_NE(lives, std::string::npos);
  ini.replace(lives, 27, "default lives           = 0");  // the first death ends the game
  dir.Write("Data/game.ini", ini);
  const std::string quit = "press 27\nwait 5\npress 89\nwait 5\n";

  // The title cycle: the title picture ended by a key, then the table.
  const TRunResult cycle = RunTarnovex(dir.Path, {"/skipintro"},
                                       "wait 5\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 40\n"
                                       "wait 3\npress 13\nwait 10\npress 65\nwait 10\npress 13\n"
                                       "wait 700\npress 65\nwait 10\n" + quit);
  ASSERT_EQ(cycle.ExitCode, 0) << cycle.Transcript;
  const std::string cycleLog = dir.Read("log.txt");
  const std::vector<std::string> cycleLevels = LevelsRead(cycleLog, 0);

  // A new game: over the world map into the glade, right into the spikes.
  const TRunResult over = RunTarnovex(dir.Path, {"/skipintro"},
                                      "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n"
                                      "wait 40\ndown 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\n"
                                      "press 32\nwait 60\n"
                                      "down 39\nwait 300\nup 39\npress 13\n"  // GAME OVER
                                      "wait 760\n" + quit);
  ASSERT_EQ(over.ExitCode, 0) << over.Transcript;
  const std::string overLog = dir.Read("log.txt");
  // The table's glade, then a restart from its file for each death.
  ASSERT_GE(cycleLevels.size(), 2u) << cycleLog;
  for (const std::string& level : cycleLevels) EXPECT_EQ(level, "glade.map");
  const size_t ended = overLog.find("Level-Loop nach ");  // the game over
  ASSERT_NE(ended, std::string::npos);
  EXPECT_EQ(LevelsRead(overLog, 0).front(), "worldmap.map");
  EXPECT_EQ(LevelsRead(overLog, ended), cycleLevels) << overLog;
}

// Each step of the title cycle plays its own demo: the high scores the
// glade, then the last recorded game (here the keep), then demo0 (the
// world map) and demo1 (the caverns), then the title intro again. Each
// step is ended by a key after its first frames and the menu sends the
// cycle on.
TEST(TitleCycleRun, EachStepPlaysItsOwnDemo) {
  TScratchDir dir;
  CopySampleData(dir);
  dir.Write("demo.dmo", StandingDemo("DATA/LEVELS/KEEP.MAP", 2, 300));
  std::string script = "wait 5\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 13\n";
  const char* steps[] = {"title", "scores", "scroller", "recorded", "demo0", "demo1", "intro"};
  const int frames[] = {10, 40, 30, 60, 60, 60, 10};
  for (int i = 0; i < 7; ++i)
    script += "wait " + std::to_string(frames[i]) + "\nsnap " + steps[i] + ".png\npress 65\nwait 10\npress 13\n";
  const TRunResult r = RunTarnovex(dir.Path, {"/skipintro"}, script + "wait 10\npress 65\nwait 10\npress 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript;
  const std::string log = dir.Read("log.txt");
  EXPECT_EQ(LevelsRead(log, 0), (std::vector<std::string>{"glade.map", "keep.map", "worldmap.map", "caverns.map"}))
      << log;
  // Every step showed a picture of its own.
  for (int i = 0; i < 7; ++i)
    for (int j = i + 1; j < 7; ++j)
      EXPECT_NE(dir.Read(std::string(steps[i]) + ".png"), dir.Read(std::string(steps[j]) + ".png")) << steps[i] << " " << steps[j];
}
