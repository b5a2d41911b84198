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
