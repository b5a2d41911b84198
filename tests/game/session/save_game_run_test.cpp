#include <gtest/gtest.h>

#include <string>

#include "tests/game/menus/menu_fixture.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/small_disk.h"

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// From the menu /skipintro opens: a new game at normal skill on the world
// map, the map hero walks to the glade and enters it.
const char* kIntoTheGlade =
    "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n"
    "wait 40\ndown 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\n"
    "press 32\nwait 60\n"
    "down 39\nwait 20\nup 39\nwait 20\n";

}  // namespace

// A player enters the glade from the world map, saves into the second slot and
// quits. The next run tries a damaged save in the slot above first (a message, the menu
// stays), then loads the second slot: play goes on in the glade with the
// world map held, from the save and not from the level file.
TEST(SaveGameRun, SavedInTheGladeQuitAndLoadedByTheNextRun) {
  TScratchDir dir;
  CopySampleData(dir);
  const TRunResult first = RunTarnovex(dir.Path, {"/skipintro"},
                                       std::string(kIntoTheGlade) +
                                           "press 27\nwait 60\n"                                 // the menu
                                           "press 40\nwait 3\npress 40\nwait 3\npress 13\nwait 5\n"  // SAVE GAME
                                           "press 40\nwait 3\npress 13\nwait 5\ntype IN THE GLADE\\n\nwait 20\n"  // slot 1
                                           "press 27\nwait 5\npress 89\nwait 5\n");             // quit
  ASSERT_EQ(first.ExitCode, 0) << first.Transcript;
  ASSERT_TRUE(dir.Exists("Saves/SaveGame1.sav"));
  EXPECT_EQ(TemporariesIn(dir.Path / "Saves"), "");
  dir.Write("Saves/SaveGame0.sav", std::string("\0\0\0\x02hi\0\0\0\x05NO.MA", 15));

  const TRunResult second = RunTarnovex(dir.Path, {"/skipintro"},
                                        "wait 5\npress 40\nwait 3\npress 13\nwait 5\n"  // LOAD GAME
                                        "press 13\nwait 30\n"                           // slot 0: damaged
                                        "press 13\nwait 10\n"                           // the message
                                        "press 13\nwait 5\n"                            // LOAD GAME again
                                        "press 40\nwait 3\npress 13\nwait 100\n"        // slot 1
                                        "snap loaded.png\n"
                                        "down 39\nwait 30\nup 39\nwait 10\n"
                                        "press 27\nwait 60\npress 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(second.ExitCode, 0) << second.Transcript;
  const std::string log = dir.Read("log.txt");
  const size_t refused = log.find("SaveGame refused");
  const size_t loaded = log.find("SaveGame title is \"IN THE GLADE\"");
  ASSERT_NE(refused, std::string::npos) << log;
  ASSERT_NE(loaded, std::string::npos) << log;
  EXPECT_LT(refused, loaded);
  EXPECT_NE(log.find("Finished loading world map!", loaded), std::string::npos);
  EXPECT_NE(log.find("Starte Level-Loop", loaded), std::string::npos);
  // The level came from the save: no level file was read in this run.
  EXPECT_EQ(Count(log, "Reading file \"Data/Levels/"), 0u) << log;
  EXPECT_FALSE(dir.Read("loaded.png").empty());
}
