#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/startup/config.h"
#include "platform/pixmap.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/game/session/save_layout.h"
#include "tests/support/consts_from.h"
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

namespace {

// Pixels of the colour in the first slot's text rows past its text box (the
// sample's menu window, twice the virtual size), the slot's frame column and
// the gap before it excepted.
int InkPastTheFirstSlot(const std::shared_ptr<TPixmap>& picture, uint32_t rgb) {
  const TGlobalConsts& c = GlobalConsts;
  const int right = c.MENU_POSX + c.MENU_WIDTH - 7, top = c.MENU_POSY + 15;
  int n = 0;
  for (int y = 2 * top; y < 2 * (top + 8); ++y)
    for (int x = 2 * (right + 2); x < picture->Width; ++x)
      if ((picture->ReadPixel(x, y) & 0xFFFFFF) == rgb) ++n;
  return n;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Data/game.ini without the world map and the level list: NEW GAME then asks
// for a level file.
void WithoutLevelList(const std::filesystem::path& game) {
  std::ifstream in(game / "Data/game.ini", std::ios::binary);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("worldmap ", 0) == 0 || line.rfind("worldmap=", 0) == 0) continue;
    if (line.rfind("max level", 0) == 0) line = "max level = -1";
    out << line << "\n";
  }
  in.close();
  std::ofstream(game / "Data/game.ini", std::ios::binary) << out.str();
}

// From the menu: RETURN TO DEMO, then each step of the title cycle ended by
// a key after its frames, back to the cycle from the menu each time.
std::string CycleSteps(const std::vector<int>& frames, const std::string& snapPrefix) {
  std::string s = "wait 5\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 40\nwait 3\npress 13\n";
  for (size_t i = 0; i < frames.size(); ++i)
    s += "wait " + std::to_string(frames[i]) + "\nsnap " + snapPrefix + std::to_string(i + 1) +
         ".png\npress 65\nwait 10\npress 13\n";
  return s;
}

}  // namespace

// A player saves under a title far wider than the slot: the whole title is
// saved, the slot list shows it cut at the slot, and typing over it in the
// save menu shows no trace of the old title beside the field.
TEST(SaveGameRun, ALongTitleIsSavedWholeAndShownInsideItsSlot) {
  TScratchDir dir;
  CopySampleData(dir);
  const std::string title = "A VERY LONG TITLE FOR A SAVED GAME IN THE MOSSY GLADE";
  const TRunResult r = RunTarnovex(
      dir.Path, {"/skipintro"},
      "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 60\n"    // a new game: the world map
      "press 27\nwait 60\npress 40\nwait 3\npress 40\nwait 3\npress 13\nwait 5\n"  // the menu, SAVE GAME
      "press 13\nwait 5\ntype " + title + "\\n\nwait 80\n"                     // slot 0
      "press 13\nwait 5\nsnap slots.png\n"                                        // SAVE GAME again
      "press 13\nwait 5\ntype \\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\nwait 20\nsnap edit.png\n"
      "type \\e\nwait 5\npress 27\nwait 5\npress 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript;
  EXPECT_EQ(dir.Read("Saves/SaveGame0.sav").substr(0, 4 + title.size()),
            std::string("\0\0\0", 3) + static_cast<char>(title.size()) + title);
  TConstsFrom sample(dir.Read("Data/game.ini"));
  const uint32_t selected = static_cast<uint32_t>(GlobalConsts.ColorTable[static_cast<size_t>(GlobalConsts.MENU_TEXTCOLOR2)]);
  for (const char* snap : {"slots.png", "edit.png"}) {
    const std::shared_ptr<TPixmap> picture = LoadPixmap(dir.File(snap));
    ASSERT_TRUE(picture) << snap;
    EXPECT_EQ(InkPastTheFirstSlot(picture, selected), 0) << snap;
  }
  EXPECT_NE(dir.Read("slots.png"), dir.Read("edit.png"));
}

// NEW GAME without a level list: the player walks the dialog up out of the
// program folder to a level of their own, plays, saves and quits. The next
// run loads that save and plays on; a third run's title cycle replays the
// recorded game from the level where it lies.
TEST(SaveGameRun, ALevelChosenOutsideTheProgramFolderSavesLoadsAndReplays) {
  TScratchDir dir;
  const std::filesystem::path game = dir.Path / "game";
  std::filesystem::create_directories(game);
  CopySampleEpisode(game);
  WithoutLevelList(game);
  std::filesystem::create_directories(dir.Path / "elsewhere");
  std::filesystem::copy_file(game / "Data/Levels/glade.map", dir.Path / "elsewhere/mine.map");
  const std::string level = (dir.Path / "elsewhere/mine.map").string();
  const std::string readLevel = "Reading file \"" + level + "\"";

  const TRunResult first = RunTarnovex(
      game, {"/skipintro"},
      "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n"  // NEW GAME, normal skill: the dialog
      "press 13\nwait 3\npress 13\nwait 3\npress 13\nwait 3\n"            // up three times
      "press 40\nwait 3\npress 13\nwait 3\npress 40\nwait 3\nsnap dialog.png\npress 13\nwait 200\n"
      "snap play.png\ndown 39\nwait 20\nup 39\nwait 10\n"
      "press 27\nwait 60\npress 40\nwait 3\npress 40\nwait 3\npress 13\nwait 5\n"  // SAVE GAME
      "press 13\nwait 5\ntype OUTSIDE\\n\nwait 20\n"                                // slot 0
      "press 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(first.ExitCode, 0) << first.Transcript;
  std::string log = ReadText(game / "log.txt");
  EXPECT_NE(log.find(readLevel), std::string::npos) << log;
  ASSERT_TRUE(std::filesystem::exists(game / "Saves/SaveGame0.sav"));

  const TRunResult second = RunTarnovex(game, {"/skipintro"},
                                        "wait 5\npress 40\nwait 3\npress 13\nwait 5\n"  // LOAD GAME
                                        "press 13\nwait 100\nsnap loaded.png\n"          // slot 0
                                        "press 27\nwait 60\npress 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(second.ExitCode, 0) << second.Transcript;
  log = ReadText(game / "log.txt");
  EXPECT_EQ(log.find("SaveGame refused"), std::string::npos) << log;
  EXPECT_NE(log.find("SaveGame title is \"OUTSIDE\""), std::string::npos) << log;
  EXPECT_NE(log.find("Starte Level-Loop"), std::string::npos);

  // The title picture; the high scores show nothing (their demo plays a
  // numbered level, and this episode has none); the scroller; then the
  // recorded game, which plays from the file where it lies.
  const TRunResult third =
      RunTarnovex(game, {"/skipintro"}, CycleSteps({10, 30, 30}, "step") + "press 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(third.ExitCode, 0) << third.Transcript;
  log = ReadText(game / "log.txt");
  const size_t replay = log.find(readLevel);
  ASSERT_NE(replay, std::string::npos) << log;
  EXPECT_NE(log.find("Starte Level-Loop", replay), std::string::npos);
}

// A hostile copy of a player's save: in slot 0 its camera stands at the
// lowest int, in slot 1 its hero is in the air with its jump count at the
// largest int and its shooting count at the lowest. The next run refuses the
// first with a message and plays the second: the hero jumps, shoots, lands.
TEST(SaveGameRun, ASaveWhoseCountsSitAtTheEndsOfTheirRangePlaysAndOneWithTheCameraThereIsRefused) {
  TScratchDir dir;
  CopySampleData(dir);
  const TRunResult first = RunTarnovex(dir.Path, {"/skipintro"},
                                       std::string(kIntoTheGlade) +
                                           "press 27\nwait 60\n"
                                           "press 40\nwait 3\npress 40\nwait 3\npress 13\nwait 5\n"  // SAVE GAME
                                           "press 40\nwait 3\npress 13\nwait 5\ntype IN THE GLADE\\n\nwait 20\n"
                                           "press 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(first.ExitCode, 0) << first.Transcript;
  const std::string good = dir.Read("Saves/SaveGame1.sav");
  const TSaveLayout at = SaveLayoutOf(good);
  ASSERT_TRUE(at.Found);
  std::string camera = good, counts = good;
  PutSaveInt(camera, at.Camera + CAM_X, INT32_MIN);
  PutSaveInt(counts, at.Hero + HERO_ACTION, 2);
  PutSaveInt(counts, at.Hero + HERO_JUMPTIME, INT32_MAX);
  PutSaveInt(counts, at.Hero + HERO_SHOOTTIMER, INT32_MIN);
  dir.Write("Saves/SaveGame0.sav", camera);
  dir.Write("Saves/SaveGame1.sav", counts);

  const TRunResult second = RunTarnovex(dir.Path, {"/skipintro"},
                                        "wait 5\npress 40\nwait 3\npress 13\nwait 5\n"  // LOAD GAME
                                        "press 13\nwait 30\n"                           // slot 0: refused
                                        "press 13\nwait 10\n"                           // the message
                                        "press 13\nwait 5\n"                            // LOAD GAME again
                                        "press 40\nwait 3\npress 13\nwait 60\n"        // slot 1
                                        "down 162\nwait 8\npress 32\nwait 4\nsnap shot.png\nwait 20\nup 162\nwait 60\n"
                                        "snap landed.png\n"
                                        "press 27\nwait 60\npress 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(second.ExitCode, 0) << second.Transcript;
  const std::string log = dir.Read("log.txt");
  // Both copies carry the title; the camera's is refused, the second read plays.
  const size_t refused = log.find("SaveGame refused: damaged level");
  const size_t loaded = log.find("Reading file \"Saves/SaveGame1.sav\"");
  ASSERT_NE(refused, std::string::npos) << log;
  ASSERT_NE(loaded, std::string::npos) << log;
  EXPECT_LT(refused, loaded);
  EXPECT_EQ(log.find("SaveGame refused", loaded), std::string::npos) << log;
  EXPECT_NE(log.find("Starte Level-Loop", loaded), std::string::npos);
  EXPECT_NE(log.find("Level-Loop nach", loaded), std::string::npos) << "play ended by the menu, not by a fault";
  EXPECT_FALSE(dir.Read("shot.png").empty());
  EXPECT_FALSE(dir.Read("landed.png").empty());
}
