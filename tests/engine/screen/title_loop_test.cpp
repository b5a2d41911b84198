#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/pixmap.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

// The tile-set editor opens on its start menu, a window titled with the
// program's title (white interior, WIN_BACKCOLOR 15) in the middle of the
// screen; Esc there ends the program.
TEST(TitleLoop, EveryModeShowsItsTitleAndEndsOnEsc) {
  struct Case {
    std::vector<std::string> Args;
    const char* Title;
    int Width, Height;
  };
  const Case cases[] = {{{"/ted"}, "TARNOVEX TileSet Editor v0.03", 640, 480}};
  for (const Case& c : cases) {
    TScratchDir dir;
    TRunResult r = RunTarnovex(dir.Path, c.Args, "wait 3\nsnap shot.png\npress 27\nwait 30\nsnap late.png\n");
    EXPECT_EQ(r.ExitCode, 0) << c.Title;
    EXPECT_NE(r.Transcript.find(c.Title), std::string::npos) << r.Transcript;
    auto shot = LoadPixmap(dir.File("shot.png"));
    ASSERT_NE(shot, nullptr) << c.Title;
    ASSERT_EQ(shot->Width, c.Width);
    // The box's interior, centred on the screen, with black text in it.
    int x0 = c.Width, y0 = c.Height, x1 = -1, y1 = -1, text = 0;
    for (int y = 0; y < shot->Height; ++y)
      for (int x = 0; x < shot->Width; ++x)
        if ((shot->ReadPixel(x, y) & 0xFFFFFF) == 0xFCFCFC) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) text += (shot->ReadPixel(x, y) & 0xFFFFFF) == 0;
    ASSERT_GE(x1, 0) << c.Title;
    EXPECT_LE(std::abs(x0 + x1 + 1 - c.Width), 2) << c.Title;
    // The title bar sits above the interior: the interior lies a little low.
    EXPECT_GT(y0, c.Height / 4) << c.Title;
    EXPECT_LT(y1, c.Height * 3 / 4) << c.Title;
    EXPECT_GT(text, 10) << c.Title;
    EXPECT_EQ(shot->ReadPixel(10, 10) & 0xFFFFFF, 0u) << c.Title;
    EXPECT_FALSE(dir.Exists("late.png")) << c.Title << ": Esc did not end the loop";
  }
}
