/*
 * Drives Refresh and the fades of TRenderer on a virtual clock, so that frame periods, frame
 * counts and screenshot names can be compared exactly instead of within a tolerance. Each test
 * opens a test screen first and creates its renderer on it; a key script passed to OpenTestScreen
 * plays out as frames are presented. The screenshot tests also work in a scratch folder and judge
 * the result by the files that Refresh leaves there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/screen/renderer.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_probe.h"

namespace {

// Milliseconds between the ends of successive Refresh calls; each present
// advances the virtual clock by 16 ms, `work` ms are spent before each Refresh.
std::vector<int> FramePeriods(TRenderer& r, int frames, int work) {
  std::vector<int> periods;
  int last = MillisecsNow();
  for (int i = 0; i < frames; ++i) {
    if (work) DelayMillisecs(work);
    r.Refresh();
    periods.push_back(MillisecsNow() - last);
    last = MillisecsNow();
  }
  return periods;
}

// A missing folder counts as 0, because directory_iterator would throw on it.
int CountFiles(const std::filesystem::path& dir) {
  if (!std::filesystem::exists(dir)) return 0;
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file() && e.path().extension() == ".png";
  return n;
}

}  // namespace

// The period is 1000 / Limit in whole milliseconds, and the limiter can lengthen a frame but not
// shorten it. Limit 20 gives 50 ms: 5 ms of work and 16 ms of present leave 29 ms to sleep. With
// 40 ms of work the frame already takes 56 ms, so nothing is slept. Limits of 0 and -1 turn the
// limiter off, leaving work plus 16.
TEST(RendererFrame, LimiterSleepsForTheRestOfThePeriod) {
  struct Case {
    int Limit, Work, Period;
  };
  // The present itself takes 16 ms of the period.
  for (Case c : {Case{20, 5, 50}, {20, 40, 56}, {60, 0, 16}, {30, 0, 33}, {0, 0, 16}, {0, 50, 66}, {-1, 3, 19}}) {
    OpenTestScreen(640, 480);
    auto r = TRenderer::Create(-1, -1);
    r->SetFrameLimit(c.Limit);
    // The limiter measures from LastDraw. Starting it at the current time makes the first period
    // as long as the other four.
    r->LastDraw = MillisecsNow();
    for (int p : FramePeriods(*r, 5, c.Work)) EXPECT_EQ(p, c.Period) << c.Limit << "/" << c.Work;
  }
}

TEST(RendererFrame, FrameRateCountsCompletedOneSecondWindows) {
  OpenTestScreen(640, 480);
  auto r = TRenderer::Create(-1, -1);
  r->SetFrameLimit(10);  // 100 ms a frame
  // Both time marks start together, so the one-second window opens exactly where the first frame
  // begins.
  r->LastDraw = r->LastUpdate = MillisecsNow();
  // Ten frames end at 1000 ms, which does not close the window yet: the rate is still 0 and all
  // ten frames are pending.
  FramePeriods(*r, 10, 0);
  EXPECT_EQ(r->FrameRate, 0);
  EXPECT_EQ(r->Frames, 10);
  FramePeriods(*r, 1, 0);  // 1100 ms: the window closes; this frame counts in neither
  EXPECT_EQ(r->FrameRate, 10);
  EXPECT_EQ(r->Frames, 0);
  FramePeriods(*r, 11, 0);
  EXPECT_EQ(r->FrameRate, 10);
  EXPECT_EQ(r->Frames, 0);
}

TEST(RendererFrame, F12WritesOneScreenshotPerFrameHoweverOftenItWasHit) {
  TScratchDir dir(true);
  std::filesystem::create_directory(dir.Path / "ScreenShots");
  // Key 123 is hit twice before the first frame and once more after four frames, which separates
  // repeated hits within a frame from a real second request.
  OpenTestScreen(640, 480, "down 123\nup 123\ndown 123\nup 123\nwait 4\npress 123\n");
  auto r = TRenderer::Create(-1, -1);
  r->SetColorValue(0xFF0000);
  r->DrawRec(0, 0, 10, 10);
  EXPECT_TRUE(r->Refresh());
  EXPECT_EQ(CountFiles(dir.Path / "ScreenShots"), 1);
  EXPECT_FALSE(r->Refresh());
  EXPECT_EQ(CountFiles(dir.Path / "ScreenShots"), 1);
  int saved = 0;
  // Refresh returns true for a frame that saved a shot, so the sum counts shots over the ten
  // frames.
  for (int i = 0; i < 10; ++i) saved += r->Refresh();
  EXPECT_EQ(saved, 1);  // the later press
  EXPECT_EQ(CountFiles(dir.Path / "ScreenShots"), 2);

  // The shot is the whole back buffer at the mode's size, named by the clock.
  for (const auto& e : std::filesystem::directory_iterator(dir.Path / "ScreenShots")) {
    EXPECT_EQ(e.path().filename().string().rfind("screen_", 0), 0u);
    auto shot = LoadPixmap(e.path().string());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width, 640);
    EXPECT_EQ(shot->Height, 480);
    // The 10 by 10 box is scaled by 2 and covers screen pixels 0 to 19. Pixel 19 is the last red
    // one and 20 the first black one, so a shot that is shifted or taken at the virtual size fails
    // here.
    EXPECT_EQ(shot->ReadPixel(19, 19) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shot->ReadPixel(20, 20) & 0xFFFFFF, 0u);
  }
}

TEST(RendererFrame, ALostScreenshotIsNotReportedAsSaved) {
  TScratchDir dir(true);
  // A regular file of that name keeps the folder from being created, so the shot has nowhere to
  // go. Refresh must return false and leave the file as it is.
  dir.Write("ScreenShots", "a file where the folder should be");
  OpenTestScreen(640, 480, "press 123\n");
  auto r = TRenderer::Create(-1, -1);
  EXPECT_FALSE(r->Refresh());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path / "ScreenShots"));
}

TEST(RendererFrame, AScreenshotMakesItsFolderAndNeverReplacesAnEarlierRunsShot) {
  TScratchDir dir(true);  // no ScreenShots/ folder yet
  // Two runs see the same clock, so both shots fall on the same millisecond.
  for (uint32_t colour : {0xFF0000u, 0x00FF00u}) {
    // Opening the screen anew restarts the clock and the key script, which is what makes the two
    // names collide.
    OpenTestScreen(640, 480, "press 123\n");
    auto r = TRenderer::Create(-1, -1);
    r->SetColorValue(colour);
    r->DrawRec(0, 0, 10, 10);
    EXPECT_TRUE(r->Refresh());
  }
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path / "ScreenShots"))
    names.push_back(e.path().filename().string());
  // Directory order is unspecified. Sorting puts the plain name first, since '.' comes before '_',
  // so names[0] is the earlier run's shot.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  // Drops the four characters of ".png".
  const std::string stem = names[0].substr(0, names[0].size() - 4);
  EXPECT_EQ(names[1], stem + "_2.png");
  // The first file must still be red: the second run took a new name and did not overwrite it.
  EXPECT_EQ(LoadPixmap((dir.Path / "ScreenShots" / names[0]).string())->ReadPixel(5, 5) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(LoadPixmap((dir.Path / "ScreenShots" / names[1]).string())->ReadPixel(5, 5) & 0xFFFFFF, 0x00FF00u);
}

TEST(RendererFrame, FadesRunTheirFramesAndEndOnTheirTarget) {
  OpenTestScreen(640, 480);
  auto r = TRenderer::Create(-1, -1);
  auto scene = [&] {
    r->SetColorValue(0x00FF00);
    r->DrawRec(0, 0, 320, 240);
    r->SetColorValue(0xFFFFFF);
  };
  // Has bits set above the 24 of a colour, so it cannot be mistaken for an expected pixel.
  constexpr uint32_t kAny = 0xFFFFFFFF;
  struct Case {
    const char* Name;
    std::function<void()> Fade;
    int Frames;
    uint32_t End;  // centre pixel afterwards; kAny: not checked
  };
  // Opaque blue at the size of the virtual screen, so a finished CrossFade has replaced the green
  // scene at the centre too.
  auto pxm = CreatePixmap(320, 240);
  ClearPixmap(pxm, 0xFF0000FF);
  auto picture = LoadImage(pxm, 0);
  const std::vector<Case> cases = {
      {"FadeOut 30", [&] { r->FadeOut(30); }, 31, 0x000000},
      {"FadeOut 2.5", [&] { r->FadeOut(2.5f); }, 3, kAny},  // alpha 0, 0.4, 0.8
      {"FadeIn 30", [&] { r->FadeIn(30); }, 31, 0x00FF00},
      {"FadeOut 0", [&] { r->FadeOut(0); }, 0, 0x00FF00},
      {"FadeIn -3", [&] { r->FadeIn(-3); }, 0, 0x00FF00},
      {"FadeOut NaN", [&] { r->FadeOut(std::nanf("")); }, 0, 0x00FF00},
      {"CrossFade", [&] { r->CrossFade(picture); }, 101, 0x0000FF},
  };
  // No snap is due, so only each fade's last frame is painted: the end must
  // still be the fade's target.
  RestartHeadlessSession("wait 100000\n");
  FlushKeys();
  // Guards the premise of the test: if frames were watched, the intermediate ones would be painted
  // and a wrong last frame could go unnoticed.
  ASSERT_FALSE(FrameIsWatched());
  for (const Case& c : cases) {
    scene();
    // Deliberately not the values a fade leaves behind, so the checks below show that the fade
    // itself set alpha 1 and MASKBLEND.
    SetAlpha(0.5f);
    SetBlend(SOLIDBLEND);
    const bool ran = c.Frames > 0;
    const int start = MillisecsNow();
    c.Fade();
    // Each frame costs one present of 16 ms, so the elapsed time gives the number of frames: 31
    // frames for a length of 30 are 496 ms, as both end points are shown. Lengths of zero, below
    // zero or NaN must take no time at all.
    EXPECT_EQ(MillisecsNow() - start, 16 * c.Frames) << c.Name;
    if (ran) {
      EXPECT_EQ(GetAlpha(), 1.0f) << c.Name;
      EXPECT_EQ(GetBlend(), MASKBLEND) << c.Name;
    }
    // Fades without frames leave the state alone, so it is reset here; otherwise the next scene
    // would be drawn half transparent.
    SetAlpha(1);
    SetBlend(MASKBLEND);
    if (c.End != kAny) {
      EXPECT_EQ(ScreenRGB(320, 240), c.End) << c.Name;
    }
  }
}
