// The wrist menu's texts in their rows and boxes, as a player sees them: the
// real program with the sample episode, snapped headless.
#include <gtest/gtest.h>

#include <string>

#include "platform/pixmap.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

// The sample episode's menu window (virtual pixels) and colours: text
// palette 1, selected text 4, background 7.
constexpr int kWinX = 75, kWinY = 69, kWinW = 159, kWinH = 101;
constexpr uint32_t kText = 0x0000A8, kSelected = 0xA80000, kBack = 0xA8A8A8;

// A virtual rectangle (inclusive) in the 640 x 480 snap.
TBox Area(int x0, int y0, int x1, int y1) { return {2 * x0, 2 * y0, 2 * x1 + 1, 2 * y1 + 1}; }

bool Has(const std::shared_ptr<TPixmap>& p, uint32_t rgb, const TBox& area) {
  return BoxOfInArea(p, rgb, area) != TBox{};
}

std::string Presses(int n, int key) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "press " + std::to_string(key) + "\nwait 3\n";
  return s;
}

class MenuTextRun : public ::testing::Test {
 protected:
  void SetUp() override {
    CopySampleData(Dir);
    // The main menu; LOAD GAME; back; VUZEZU ZID & CO, the first game for a
    // while; back out and quit.
    const TRunResult r = RunTarnovex(
        Dir.Path, {"/skipintro"},
        "wait 5\nsnap main.png\n" + Presses(1, 40) + "press 13\nwait 10\nsnap load.png\npress 27\nwait 5\n" +
            Presses(5, 40) + "press 13\nwait 5\npress 13\nwait 160\nsnap game.png\npress 27\nwait 5\n" +
            "press 27\nwait 5\npress 27\nwait 5\npress 89\nwait 5\nsnap never.png\n");
    ASSERT_EQ(r.ExitCode, 0) << r.Transcript;
    ASSERT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
    for (const char* name : {"main.png", "load.png", "game.png"}) ASSERT_TRUE(Dir.Exists(name)) << name;
  }
  std::shared_ptr<TPixmap> Snap(const char* name) { return LoadPixmap(Dir.File(name)); }
  TScratchDir Dir;
};

}  // namespace

TEST_F(MenuTextRun, MainMenuLinesKeepABlankRowBetweenThem) {
  const auto p = Snap("main.png");
  // Eight items 8 pixels apart from (45, 15) of the window, the first selected.
  const int x0 = kWinX + 45, x1 = kWinX + kWinW - 1;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const int y = kWinY + 15 + 8 * i;
    EXPECT_TRUE(Has(p, i == 0 ? kSelected : kText, Area(x0, y, x1, y + 6))) << "the item is drawn";
    if (i < 7) {
      EXPECT_FALSE(Has(p, kText, Area(x0, y + 7, x1, y + 7)));
      EXPECT_FALSE(Has(p, kSelected, Area(x0, y + 7, x1, y + 7)));
    }
  }
}

TEST_F(MenuTextRun, KeyHintsStayInsideTheWindow) {
  // "Arrows move" and "Enter selects" at y 85, "ESC to quit" or "ESC to back
  // out" at y 93; the black frame lies outside the window's 159 x 101.
  const TBox around = Area(kWinX - 6, kWinY + 84, kWinX + kWinW + 5, kWinY + kWinH + 5);
  const TBox inside = Area(kWinX, kWinY + 84, kWinX + kWinW - 1, kWinY + kWinH - 1);
  for (const char* name : {"main.png", "load.png"}) {
    SCOPED_TRACE(name);
    const TBox ink = BoxOfInArea(Snap(name), kText, around);
    ASSERT_NE(ink, TBox{});
    EXPECT_GE(ink.X0, inside.X0);
    EXPECT_LE(ink.X1, inside.X1) << "Enter selects runs onto the frame";
    EXPECT_GE(ink.Y0, inside.Y0);
    // The tail of the q in "ESC to quit" may touch the frame's first row;
    // letters without tails stay above it.
    EXPECT_LE(ink.Y1, inside.Y1 + (std::string(name) == "main.png" ? 2 : 0));
  }
}

TEST_F(MenuTextRun, LoadSlotsHoldTheirTextsAndTheGapsBetweenThemStayClear) {
  const auto p = Snap("load.png");
  // Slot i: frame (5, 14 + 11 i, w - 10, 10), its inside one pixel in, the
  // text ("empty") drawn at y 15 + 11 i; one window row between two slots.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const int y = kWinY + 15 + 11 * i;
    const int x0 = kWinX + 5, x1 = kWinX + kWinW - 6;
    EXPECT_TRUE(Has(p, i == 0 ? kSelected : kText, Area(x0 + 1, y, x1 - 1, y + 6))) << "the slot's text";
    const TBox gap = Area(x0, y + 9, x1, y + 9);
    EXPECT_TRUE(AllOfInArea(p, kBack, gap)) << "nothing of the text below its frame";
  }
}

TEST_F(MenuTextRun, MiniGameScoresSitAboveTheFieldFrame) {
  const auto p = Snap("game.png");
  // "ZOLT: n" at (5, 2) and "COMP: n" at (107, 2) of the window; the field's
  // frame is its row 11.
  for (const TBox& score : {Area(kWinX + 3, kWinY, kWinX + 50, kWinY + 10),
                            Area(kWinX + 105, kWinY, kWinX + kWinW - 3, kWinY + 10)}) {
    const TBox ink = BoxOfInArea(p, kSelected, score);
    ASSERT_NE(ink, TBox{});
    EXPECT_LE(ink.Y1, 2 * (kWinY + 10) - 1) << "a clear row above the frame";
    EXPECT_GE(ink.Y0, 2 * (kWinY + 2));
  }
  const TBox frame = Area(kWinX + 2, kWinY + 11, kWinX + kWinW - 3, kWinY + 11);
  EXPECT_TRUE(AllOfInArea(p, kSelected, frame)) << "the frame is whole";
}
