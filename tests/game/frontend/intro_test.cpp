#include <gtest/gtest.h>

#include <algorithm>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "game/frontend/menu_wrapper.h"
#include "game/frontend/row_strips.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/scratch_dir.h"

namespace {

// The front end's show pieces on the 640 x 480 test screen, in a scratch folder.
struct TShow {
  explicit TShow(const std::string& script = "") {
    Wrapper.Rend = OpenRendererScreen(script);
    Settings.LoadLanguage("");
    Wrapper.Settings = &Settings;
    auto title = CreatePixmap(320, 240);
    ClearPixmap(title, 0xFF336699);
    Wrapper.TitlePic = LoadImage(title, 0);
  }
  // Frames presented by f (the virtual clock moves 16 ms a frame).
  template <typename F>
  int Frames(F f) {
    const int start = MillisecsNow();
    f();
    return (MillisecsNow() - start) / 16;
  }
  TScratchDir Dir{true};
  TSettings Settings;
  TMenuWrapper Wrapper;
};

}  // namespace

TEST(EngineIntro, SkippedDrawsNothing) {
  TShow s;
  ClearScreen();
  EXPECT_EQ(s.Frames([&] { s.Wrapper.PlayEngineIntro(true); }), 0);
  EXPECT_EQ(BoxNotOf(0x000000), TBox{});
}

TEST(EngineIntro, SlidesInForAScreenWidthShowsTheTextThenSpinsOut) {
  TShow s("wait 330\nsnap slid.png");
  EXPECT_EQ(s.Frames([&] { s.Wrapper.PlayEngineIntro(false); }), 320 + 401 + 101);
  // The logo halves meet between x 77 and 121 + 123, centred on the screen.
  const std::shared_ptr<TPixmap> slid = LoadPixmap(s.Dir.File("slid.png"));
  const TBox logo = BoxOfIn(slid, 0xA80000);
  EXPECT_GE(logo.X0, 77 * 2);
  EXPECT_LT(logo.X1, (121 + 123) * 2);
  EXPECT_NEAR(logo.X0 + logo.X1, 320 * 2, 4);
  // Drawn additively, ink of one half over the other would show brighter red.
  EXPECT_EQ(BoxOfIn(slid, 0xFF0000), TBox{});
  // The two words stand apart: a gap of at least 8 pixels between them, wider
  // than any gap between letters.
  int widest = 0, run = 0;
  for (int x = logo.X0; x <= logo.X1; ++x) {
    bool ink = false;
    for (int y = logo.Y0; y <= logo.Y1 && !ink; ++y) ink = (slid->ReadPixel(x, y) & 0xFFFFFF) == 0xA80000;
    run = ink ? 0 : run + 1;
    widest = std::max(widest, run);
  }
  EXPECT_GE(widest, 8 * 2);
  EXPECT_EQ(GetRotation(), 0.0f);
}

TEST(EngineIntro, AKeyEndsTheSlideButTheSpinOutStillPlays) {
  TShow s("wait 10\npress 65");
  const int frames = s.Frames([&] { s.Wrapper.PlayEngineIntro(false); });
  EXPECT_GE(frames, 10 + 101);
  EXPECT_LE(frames, 13 + 101);
}

TEST(TitleIntro, Plays1821FramesThenTheShrinkThenFadesIntoTheTitle) {
  TShow fade;
  const int fadeFrames = fade.Frames([&] { fade.Wrapper.Rend->CrossFade(fade.Wrapper.TitlePic); });
  TShow s("wait 1700\nsnap late.png");
  bool keyed = true;
  const int start = MillisecsNow();
  keyed = s.Wrapper.PlayIntro();
  EXPECT_FALSE(keyed);
  EXPECT_EQ((MillisecsNow() - start - 500) / 16, 1821 + 60 + fadeFrames);
  EXPECT_EQ(ScreenRGB(320, 240), 0x336699u);  // the title picture at the end
  // By frame 1700 every team picture has passed: nothing white in the middle.
  const TBox white = BoxOfIn(LoadPixmap(s.Dir.File("late.png")), 0xFFFFFF);
  EXPECT_TRUE(white.X1 < white.X0 || white.Y0 < 100 * 2) << white.Y0;
}

TEST(TitleIntro, AKeyEndsItAtOnce) {
  TShow s("wait 100\npress 32");
  bool keyed = false;
  EXPECT_LE(s.Frames([&] { keyed = s.Wrapper.PlayIntro(); }), 102);
  EXPECT_TRUE(keyed);
}
