#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/config.h"
#include "platform/pixmap.h"
#include "tests/game/menus/menu_fixture.h"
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
