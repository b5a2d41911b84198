#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/startup/config.h"
#include "platform/pixmap.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/consts_from.h"
#include "tests/support/contrast.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

// Pixels of each colour in a band of item rows (virtual coordinates; the
// snap is at twice the virtual size).
std::map<uint32_t, int> ColoursIn(const TPixmap& snap, int x0, int x1, int y0, int y1) {
  std::map<uint32_t, int> n;
  for (int y = 2 * y0; y < 2 * y1; ++y)
    for (int x = 2 * x0; x < 2 * x1; ++x) ++n[snap.ReadPixel(x, y) & 0xFFFFFF];
  return n;
}

}  // namespace

// The main menu of the sample episode with its second item selected: every
// item reads on the window, and the selected one stands out from the rest.
TEST(MenuColours, TheSelectedItemStandsOutAndEveryItemReads) {
  TScratchDir dir;
  CopySampleData(dir);
  const TRunResult r = RunTarnovex(dir.Path, {"/skipintro"}, "wait 5\npress 40\nwait 3\nsnap menu.png\n");
  ASSERT_EQ(r.ExitCode, 0);
  const std::shared_ptr<TPixmap> snap = LoadPixmap(dir.File("menu.png"));
  ASSERT_NE(snap, nullptr);

  TConstsFrom consts(dir.Read("Data/game.ini"));
  const TGlobalConsts& c = GlobalConsts;
  const auto colour = [&](int32_t i) { return static_cast<uint32_t>(c.ColorTable.at(i)) & 0xFFFFFF; };
  const uint32_t normal = colour(c.MENU_TEXTCOLOR1), selected = colour(c.MENU_TEXTCOLOR2);
  // The window's colour is that of the background picture under the items.
  const int x0 = c.MENU_POSX + 45, x1 = c.MENU_POSX + c.MENU_WIDTH - 4, top = c.MENU_POSY + 15;
  const std::map<uint32_t, int> all = ColoursIn(*snap, x0, x1, top, top + 8 * 8);
  ASSERT_FALSE(all.empty());
  uint32_t window = all.begin()->first;
  for (const auto& [rgb, n] : all)
    if (n > all.at(window)) window = rgb;
  EXPECT_GE(ContrastRatio(normal, window), 4.5);
  EXPECT_GE(ContrastRatio(selected, window), 3.0);
  // Two dark colours can stand apart by hue alone: one channel differs by half its range.
  const auto channel = [](uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
  int apart = 0;
  for (int shift : {0, 8, 16}) apart = std::max(apart, std::abs(channel(selected, shift) - channel(normal, shift)));
  EXPECT_GE(apart, 128);

  // The selected colour marks the second item only; the others are in the normal colour.
  EXPECT_GT(all.count(normal) ? all.at(normal) : 0, 0);
  int y0 = snap->Height, y1 = -1;
  for (int y = 2 * top; y < 2 * (top + 8 * 8); ++y)
    for (int x = 2 * x0; x < 2 * x1; ++x)
      if ((snap->ReadPixel(x, y) & 0xFFFFFF) == selected) y0 = std::min(y0, y), y1 = std::max(y1, y);
  ASSERT_GE(y1, y0);
  EXPECT_GE((y0 + y1) / 2, 2 * (top + 8));
  EXPECT_LT((y0 + y1) / 2, 2 * (top + 16));
}
