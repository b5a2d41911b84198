#include <gtest/gtest.h>

#include "platform/pixmap.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

// Until their real loops exist, the game and the two editors show their title in a message box
// (white interior, WIN_BACKCOLOR 15) in the middle of the screen and end on Esc.
TEST(TitleLoop, EveryModeShowsItsTitleAndEndsOnEsc) {
  struct Case {
    std::vector<std::string> Args;
    const char* Title;
    int Width, Height;
  };
  const Case cases[] = {{{}, "TARNOVEX: untitled game", 640, 480},
                        {{"/mapedit"}, "TARNOVEX Map Editor v0.11", 640, 480},
                        {{"/ted"}, "TARNOVEX TileSet Editor v0.03", 640, 480}};
  for (const Case& c : cases) {
    TScratchDir dir;
    TRunResult r = RunTarnovex(dir.Path, c.Args, "wait 3\nsnap shot.png\npress 27\nwait 30\nsnap late.png\n");
    EXPECT_EQ(r.ExitCode, 0) << c.Title;
    EXPECT_NE(r.Transcript.find(c.Title), std::string::npos) << r.Transcript;
    auto shot = LoadPixmap(dir.File("shot.png"));
    ASSERT_NE(shot, nullptr) << c.Title;
    ASSERT_EQ(shot->Width, c.Width);
    EXPECT_EQ(shot->ReadPixel(c.Width / 2, c.Height / 2 - 2) & 0xFFFFFF, 0xFCFCFCu) << c.Title;
    EXPECT_EQ(shot->ReadPixel(10, 10) & 0xFFFFFF, 0u) << c.Title;
    EXPECT_FALSE(dir.Exists("late.png")) << c.Title << ": Esc did not end the loop";
  }
}
