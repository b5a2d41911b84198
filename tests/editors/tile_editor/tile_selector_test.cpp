/*
 * Checks the image picker's keyboard movement, scrolling and drawing. The movement cases run
 * SelTile on a script and read both its result and the scroll row OffY it leaves behind, while the
 * drawing test calls DrawScreen directly and measures coloured boxes in physical pixels.
 */
#include "editors/tile_editor/tile_selector.h"

#include <gtest/gtest.h>

#include "engine/screen/renderer.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/screen_probe.h"

namespace {

// Each key pressed alone, a few frames apart, after the picker's first poll.
std::string Keys(const std::vector<int>& keys) {
  std::string script = "wait 2\n";
  for (int key : keys) script += "press " + std::to_string(key) + "\nwait 3\n";
  return script;
}

constexpr int kUp = 38, kDown = 40, kLeft = 37, kRight = 39, kPgUp = 33, kPgDn = 34, kEnter = 13, kEsc = 27;

}  // namespace

// A page moves 12 rows, or 12 * 18 = 216 items. From 0 the first Page Down selects 216 in row 12,
// the last row shown; the second selects 432 in row 24, so OffY becomes 24 - 12 = 12. The view
// opens with the start's row on top, which is why start 234 in row 13 scrolls back to 12 on Up.
TEST(TileSelector, KeysMoveTheSelectionAndTheViewFollowsItsRow) {
  // 18 cells per row and 13 rows on the 320 x 240 screen.
  struct Case {
    const char* what;
    int32_t count, start;
    std::vector<int> keys;
    // The result is -1 after Esc; offY is the first row shown, not an item number.
    int32_t result, offY;
  } cases[] = {
      {"Page Down selects the last row of the first screen", 217, 0, {kPgDn, kEnter}, 216, 0},
      {"a second Page Down scrolls that row to the bottom", 500, 0, {kPgDn, kPgDn, kEnter}, 432, 12},
      {"Page Down stops at the last item", 217, 0, {kPgDn, kPgDn, kEnter}, 216, 0},
      {"Page Up goes back a screen less one row", 500, 432, {kPgUp, kEnter}, 216, 12},
      {"Down past the last row shown scrolls by one", 500, 0, {kPgDn, kDown, kEnter}, 234, 1},
      {"Up above the first row shown scrolls back", 500, 234, {kUp, kEnter}, 216, 12},
      {"Left stops at the first item", 30, 0, {kLeft, kUp, kEnter}, 0, 0},
      {"Right on the last item stays", 30, 29, {kRight, kEnter}, 29, 1},
      {"Esc cancels after moves", 30, 5, {kRight, kEsc}, -1, 0},
      {"an empty list: Enter after Down gives -1", 0, 0, {kDown, kEnter}, -1, 0},
      {"an empty list: Enter at once gives the start", 0, 0, {kEnter}, 0, 0},
      {"a start past the list comes back with Down", 30, 40, {kDown, kEnter}, 29, 2},
  };
  for (const Case& c : cases) {
    auto rend = OpenRendererScreen(Keys(c.keys));
    TImageSelector picker;
    picker.Init(*rend);
    picker.TileCount = c.count;
    EXPECT_EQ(picker.SelTile(c.start), c.result) << c.what;
    EXPECT_EQ(picker.OffY, c.offY) << c.what;
  }
}

TEST(TileSelector, GridIsCentredBetweenCaptionAndHelpAndFramesTheSelectedCell) {
  auto rend = OpenRendererScreen();
  TImageSelector picker;
  picker.Init(*rend);
  EXPECT_EQ(picker.TilesPerRow, 18);
  EXPECT_EQ(picker.RowsPerScreen, 13);
  picker.TileCount = 30;
  picker.TileNum = 19;  // row 1, column 1
  picker.DrawScreen();
  // The virtual grid (16, 10, 288, 208) at scale 2, inside a black frame.
  EXPECT_EQ(BoxOf(0xFCA470), (TBox{32, 20, 607, 435}));
  EXPECT_EQ(ScreenRGB(31, 19), 0x000000u);
  // Cell (1, 1) starts at virtual (16 + 16, 10 + 16) = (32, 26), which scale 2 turns into (64,
  // 52); its 32 pixels end at 95 and 83, as the box's corners are inclusive.
  EXPECT_EQ(BoxOf(0xFFFFFF), (TBox{64, 52, 95, 83}));

  // No frame and no cells while the selection lies outside the list.
  picker.TileNum = 30;
  // 30 is the first index past the 30 items, so this checks the exact edge of the range.
  picker.DrawScreen();
  EXPECT_EQ(BoxOf(0xFFFFFF), TBox{});
}
