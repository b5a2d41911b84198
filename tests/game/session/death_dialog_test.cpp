#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/text/language.h"
#include "game/session/game.h"
#include "platform/font.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tests/game/session/session_rig.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_probe.h"
#include "world/level/level.h"
#include "world/level/tile_set.h"

namespace {

constexpr uint32_t kBehind = 0x00C000;  // under the dialog

// The death dialog over a level, answered at once; the box of the dialog's
// text and the box of its window's frame, in window pixels.
struct TDialogPicture {
  TBox Text, Window;
};

TDialogPicture AnsweredDialog(const std::string& died, const std::string& title, const std::string& again,
                              const std::string& exitTo, const std::string& worldmap) {
  TSessionRig rig("wait 3\npress 13\n");
  TTinyLevel level = FloorLevel(20, 5);
  level->InfoLayer[4][3] = 2;
  rig.Play(std::move(level), 0);
  TLanguage& lang = *rig.Settings.Language;
  lang.MsgDied = died, lang.MsgTryAgain = again, lang.MsgExitToMap = exitTo;
  rig.Game->Title = title;
  rig.Game->WorldmapTitle = worldmap;
  // The level draws nothing here: what lies under the dialog stays.
  rig.Rend->SetColorValue(kBehind);
  rig.Rend->DrawRec(0, 0, GlobalConsts.GR_WIDTH, GlobalConsts.GR_HEIGHT);
  EXPECT_TRUE(rig.Game->AskRestart());
  auto box = [&rig](int32_t index) { return BoxOf(static_cast<uint32_t>(rig.Rend->PaletteColor(index))); };
  // The frame's three colours together make the window's outline.
  TBox frame = box(GlobalConsts.WIN_COLOR1);
  for (const TBox& b : {box(GlobalConsts.WIN_COLOR2), box(GlobalConsts.WIN_COLOR3)})
    frame = {std::min(frame.X0, b.X0), std::min(frame.Y0, b.Y0), std::max(frame.X1, b.X1), std::max(frame.Y1, b.Y1)};
  return {box(GlobalConsts.WIN_TEXTCOLOR), frame};
}

}  // namespace

// Whichever row is the widest, every row's text stays inside the window's
// frame (7 virtual pixels, 14 window pixels, on each side).
TEST(DeathDialog, TheWindowIsAsWideAsItsWidestRow) {
  struct Case {
    const char* widest;
    std::string died, title, again, exitTo;
  } cases[] = {
      {"died", "You didn't make it past the very end of this long line", "Glade", "Try Again", "Exit to %1"},
      {"title", "Died", "Glade Of The Longest Name Anybody Gave A Level", "Again", "Exit to %1"},
      {"try again", "Died", "Glade", "Try Again And Again And Again, Then Once More", "Exit to %1"},
      {"exit", "You didn't make it past", "Mossy Glade", "Try Again", "Exit to %1"},
  };
  for (const Case& c : cases) {
    const TDialogPicture p = AnsweredDialog(c.died, c.title, c.again, c.exitTo, "The Valley of Vantor, far away");
    ASSERT_LE(p.Text.X0, p.Text.X1) << c.widest;
    EXPECT_GE(p.Text.X0, p.Window.X0 + 14) << c.widest;
    EXPECT_LE(p.Text.X1, p.Window.X1 - 14) << c.widest;
    EXPECT_GE(p.Window.X0, 0) << c.widest;
  }
}

// A row wider than the screen keeps the window on it.
TEST(DeathDialog, ARowWiderThanTheScreenKeepsTheWindowOnIt) {
  const std::string wide(80, 'W');
  const TDialogPicture p = AnsweredDialog("Died", "Glade", "Try Again", "Exit to " + wide, "x");
  EXPECT_EQ(p.Window.X0, 0);
  EXPECT_EQ(p.Window.X1, 639);
}

namespace {

// The sample episode whose glade is a strip of deadly ground under the
// hero's start: entered from the world map, the hero dies on landing.
void DeadlyGladeEpisode(const TScratchDir& dir) {
  CopySampleEpisode(dir.Path);
  TTileSet set;
  ASSERT_EQ(set.ReadTilesetFile(dir.File("Data/Tileset/meadow.til")), TTilesetRead::Ok);
  std::vector<int32_t> tile;  // empty, solid, deadly
  for (const TTilePtr& t : set.Tiles)
    if (t && tile.size() < 3) tile.push_back(t->ID);
  ASSERT_EQ(tile.size(), 3u);
  const uint8_t kinds[3][2] = {{0, TILETYPE_PLAIN}, {1, TILETYPE_PLAIN}, {0, TILETYPE_DEADLY}};
  for (int k = 0; k < 3; ++k) {
    TTile& t = *set.Tiles[static_cast<size_t>(tile[static_cast<size_t>(k)])];
    t.Collision = kinds[k][0], t.TileInfo = kinds[k][1], t.TileGroup = 0, t.ToggleTile = -1, t.AnimDelay = 0;
  }
  set.SaveTileset(dir.File("Data/Tileset/deadly.til"));

  TLevel level;
  ASSERT_EQ(level.ReadLevelFile(ReadFile(dir.File("Data/Levels/glade.map")), false), TLevelRead::Ok);
  level.SetSize(30, 20);
  level.ActorList.clear();
  level.Tileset = "deadly";
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 20; ++y) {
      level.LevelMap[x][y] = tile[y == 16 ? 1 : y == 15 ? 2 : 0];
      level.InfoLayer[x][y] = 0;
    }
  level.InfoLayer[6][12] = 2;  // the hero
  level.SaveLevel(dir.File("Data/Levels/glade.map"), 15);
}

// From the menu /skipintro opens: a new game at normal skill on the world
// map, the map hero walks to the glade and enters it.
const char* kIntoTheGlade =
    "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n"
    "wait 40\ndown 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\n"
    "press 32\nwait 60\n";

}  // namespace

// A player enters the glade, dies, and the dialog asks in the sample
// episode's words: try again, or back to "The Valley of Vantor". Every row
// sits inside the window; "exit" takes the player back to the world map.
TEST(DeathDialogRun, TheDialogHoldsItsRowsAndLeavesToTheWorldMap) {
  TScratchDir dir;
  DeadlyGladeEpisode(dir);
  if (HasFailure()) return;
  const TRunResult r = RunTarnovex(dir.Path, {"/skipintro"},
                                   std::string(kIntoTheGlade) + "wait 400\nsnap died.png\npress 40\nwait 5\n"
                                   "snap exit.png\npress 13\nwait 60\nsnap map.png\n"
                                   "press 27\nwait 60\npress 27\nwait 5\npress 89\nwait 5\n");
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript;
  const std::shared_ptr<TPixmap> died = LoadPixmap(dir.File("died.png"));
  const std::shared_ptr<TPixmap> exit = LoadPixmap(dir.File("exit.png"));
  ASSERT_TRUE(died && exit);
  // Only the selection bar moved between the two pictures: from row 0 to row 1.
  TBox bar{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < died->Height; ++y)
    for (int x = 0; x < died->Width; ++x)
      if (died->ReadPixel(x, y) != exit->ReadPixel(x, y))
        bar = {std::min(bar.X0, x), std::min(bar.Y0, y), std::max(bar.X1, x), std::max(bar.Y1, y)};
  ASSERT_LE(bar.X0, bar.X1);
  EXPECT_NEAR(bar.X0 + bar.X1, 639, 2);  // centred
  EXPECT_EQ(bar.Y1 - bar.Y0 + 1, 2 * 28);
  // The bar is 8 pixels narrower than the window inside: the longest row,
  // measured in the renderer's basic font, fits it with room on both sides.
  OpenRendererScreen();
  const int exitRow = TextWidth("Exit to The Valley of Vantor");
  EXPECT_GE(bar.X1 - bar.X0 + 1, 2 * (exitRow + 4));
  EXPECT_NE(dir.Read("map.png"), dir.Read("exit.png"));
  // Leaving did not load the glade again: the world map is played on.
  const std::string log = dir.Read("log.txt");
  const std::string glade = "Reading file \"Data/Levels/glade.map\"";
  EXPECT_NE(log.find(glade), std::string::npos);
  EXPECT_EQ(log.find(glade, log.find(glade) + 1), std::string::npos);
}
