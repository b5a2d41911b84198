#include "editors/preload_pics.h"

#include <gtest/gtest.h>

#include "engine/screen/renderer.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/screen_probe.h"
#include "world/level/tile_set.h"

namespace {

constexpr uint32_t kBarColor = 0x5454FC;  // palette colour 9

// A tile set whose sheet holds `cells` 16 x 16 frames in one row.
TTileSet SheetOf(int cells) {
  TTileSet set;
  if (cells > 0) {
    std::shared_ptr<TPixmap> sheet = CreatePixmap(16 * cells, 16);
    ClearPixmap(sheet, 0xFFFF0000u);
    EXPECT_TRUE(set.SetSheet(sheet));
  }
  return set;
}

// The filled part of the bar in physical pixels: the run of the bar colour on
// a row inside the track (the window's frame shares the colour, so not a box).
int BarPixels() {
  int x = 128;
  while (x < 640 && ScreenRGB(x, 260) == kBarColor) ++x;
  return x - 128;
}

}  // namespace

TEST(ProgressWindow, BarIsCentredAndClampedToItsTrack) {
  // The 320 x 240 virtual screen at scale 2: the window's corner is (60, 100).
  struct {
    int32_t Bar;
    int Expected;
  } cases[] = {{96, 192}, {192, 384}, {500, 384}, {0, 0}};
  for (const auto& c : cases) {
    std::unique_ptr<TRenderer> rend = OpenRendererScreen();
    DrawProgressWindow(*rend, "Saving PNG...", c.Bar);
    EXPECT_EQ(BarPixels(), c.Expected) << c.Bar;
    if (c.Expected < 384) {
      EXPECT_EQ(ScreenRGB(128 + c.Expected, 260), 0xFCFCFCu) << "the empty track";
    }
  }
}

TEST(PreloadPics, PresentsTwoEmptyBarsThenOneFramePerStepAndEndsFull) {
  // n frames give step max(1, min(255, n / 10)) and n / step + 1 bar frames.
  struct {
    int Cells;
    int Presents;
  } cases[] = {{7, 2 + 8}, {30, 2 + 11}, {3000, 2 + 12}, {0, 2 + 1}};
  for (const auto& c : cases) {
    std::unique_ptr<TRenderer> rend = OpenRendererScreen();
    TTileSet set = SheetOf(c.Cells);
    const int before = MillisecsNow();
    PreloadPics(*rend, set);
    EXPECT_EQ((MillisecsNow() - before) / 16, c.Presents) << c.Cells;
    EXPECT_EQ(BarPixels(), 384) << c.Cells;
    EXPECT_EQ(BoxOfInRows(0xFF0000, 0, 479), TBox{}) << "sheet frames are drawn off screen";
    EXPECT_EQ(rend->GetColorValue(), 0xFFFFFF);
  }
}
