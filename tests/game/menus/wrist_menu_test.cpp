#include <gtest/gtest.h>

#include <vector>

#include "engine/startup/config.h"
#include "game/menus/wrist_menu_screen.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/renderer_screen.h"

namespace {

uint32_t Palette(int32_t index) { return static_cast<uint32_t>(GlobalConsts.ColorTable[index]) & 0xFFFFFF; }

// A screen whose loop records the cursor and blink phase of every frame and
// the items Enter was hit on; Esc ends it.
class TRecordingScreen : public TWristMenuScreen {
 public:
  int32_t MenuLoop() override {
    TMenuFrame frame(*this, static_cast<int32_t>(MenuItems.size()));
    for (;;) {
      const int32_t key = frame.Input();
      Positions.push_back(MenuPos);
      Phases.push_back(AnimState);
      if (key == 13) Entered.push_back(MenuPos);
      if (key == 27) return 7;
      if (key == 112) frame.RunHelp();
      frame.End();
    }
  }
  std::vector<int32_t> Positions, Entered;
  std::vector<uint8_t> Phases;
};

struct TScreenRun {
  explicit TScreenRun(const std::string& script, int32_t items = 3) : S(script) {
    Screen.Init(*S.Menu, "Title");
    for (int32_t i = 0; i < items; ++i) Screen.MenuItems.push_back("ITEM " + std::to_string(i));
    Screen.MenuStates.assign(Screen.MenuItems.size(), 0);
  }
  TMenuServices S;
  TRecordingScreen Screen;
};

// The frames (indices) at which the cursor changed.
std::vector<int> Moves(const std::vector<int32_t>& positions, int32_t start) {
  std::vector<int> frames;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (positions[i] != start) frames.push_back(static_cast<int>(i));
    start = positions[i];
  }
  return frames;
}

}  // namespace

TEST(MenuFrame, CursorWrapsAtBothEndsAndEnterActsOnTheSelectedItem) {
  TScreenRun r("wait 1\npress 38\nwait 2\npress 13\nwait 2\npress 40\nwait 2\npress 13\nwait 2\npress 27");
  EXPECT_EQ(r.Screen.MenuLoop(), 7);
  EXPECT_EQ(r.Screen.Entered, (std::vector<int32_t>{2, 0}));  // Up from 0 is the last, Down from it the first
}

TEST(MenuFrame, AHeldKeyMovesAtOnceThenAfter20FramesThenEvery4) {
  TScreenRun r("wait 1\ndown 40\nwait 30\nup 40\nwait 2\npress 27", 50);
  r.Screen.MenuLoop();
  const std::vector<int> moves = Moves(r.Screen.Positions, 0);
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves[1] - moves[0], 20);
  EXPECT_EQ(moves[2] - moves[1], 4);
  EXPECT_EQ(moves[3] - moves[2], 4);
  EXPECT_EQ(r.Screen.Positions.back(), 4);
}

TEST(MenuFrame, TheSelectedIconBlinks30FramesEachWayAndAMoveRestartsIt) {
  TScreenRun r("wait 70\npress 40\nwait 40\npress 27");
  r.Screen.MenuLoop();
  const std::vector<uint8_t>& p = r.Screen.Phases;
  const int move = Moves(r.Screen.Positions, 0).at(0);
  ASSERT_GT(move, 61);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(p[i], i < 30 ? 1 : 0) << i;
  EXPECT_EQ(p[60], 1);
  // The move restarts the count: phase 1 from the next frame to the 30th
  // frame counted from the move.
  for (int i = move + 1; i < move + 30; ++i) EXPECT_EQ(p[i], 1) << i;
  EXPECT_EQ(p[move + 30], 0);
}

TEST(WristMenuScreen, DefaultWindowPlacesItemsIconsRulesAndTitle) {
  TScreenRun r("");
  TWristMenuScreen& s = r.Screen;
  TRenderer& rend = *r.S.Rend;
  s.MenuPos = 1;
  s.MenuStates = {0, 2, 1};
  s.AnimState = 1;
  ClearScreen();
  s.Draw(0);
  const auto shot = GrabScreenToPixmap(0, 0, 640, 480);
  auto at = [&](int vx, int vy) { return shot->ReadPixel(vx * 2, vy * 2) & 0xFFFFFF; };

  EXPECT_EQ(at(0, 0), kMenuBackground);
  // The version text in palette colour 4 ends at the right edge, from y 230 down.
  const TBox version = BoxOfIn(shot, Palette(4));
  EXPECT_GE(version.Y0, 230 * 2);
  EXPECT_LE(version.X1, 639);
  EXPECT_GT(version.X1, 630);
  EXPECT_LT(version.X0, 620);
  // Icons at (112, 84 + 8 i): item 0 normal steady, item 1 disabled and
  // selected (blink phase), item 2 not chosen.
  EXPECT_EQ(at(112, 84), kIconColors[0]);
  EXPECT_EQ(at(119, 91), kIconColors[0]);
  EXPECT_EQ(at(112, 92), kIconColors[5]);
  EXPECT_EQ(at(112, 100), kIconColors[2]);
  EXPECT_EQ(at(111, 84), kMenuBackground);
  // Rules across the window at y 75 and 153, from x 77 to 231.
  const uint32_t sel = Palette(GlobalConsts.MENU_TEXTCOLOR2);
  for (int x : {77, 100, 231}) {
    EXPECT_EQ(at(x, 153), sel) << x;
  }
  EXPECT_EQ(at(76, 153), kMenuBackground);
  EXPECT_EQ(at(232, 153), kMenuBackground);
  EXPECT_EQ(at(77, 75), sel);
  EXPECT_EQ(at(231, 75), sel);

  // Texts: each matches the same text drawn alone at its place.
  struct Text {
    std::string text;
    std::shared_ptr<TImageFont> font;
    int x, y;
    int32_t color;
  } texts[] = {
      {"ITEM 0", rend.FontMENU, 120, 84, GlobalConsts.MENU_TEXTCOLOR1},
      {"ITEM 1", rend.FontMENU, 120, 92, GlobalConsts.MENU_TEXTCOLOR1},  // disabled keeps the normal colour
      {"Title", rend.FontMENUTITLE, 83, 71, GlobalConsts.MENU_TEXTCOLOR2},
  };
  for (const Text& t : texts) {
    ClearScreen();
    SetImageFont(t.font);
    rend.SetColor16(t.color);
    rend.DrawTxt(t.text, static_cast<float>(t.x), static_cast<float>(t.y));
    const uint32_t c = Palette(t.color);
    const TBox alone = BoxOf(c);
    ASSERT_LT(alone.X0, alone.X1) << t.text;
    auto reference = GrabScreenToPixmap(0, 0, 640, 480);
    int differing = 0;
    for (int y = alone.Y0; y <= alone.Y1; ++y)
      for (int x = alone.X0; x <= alone.X1; ++x) {
        if ((reference->ReadPixel(x, y) & 0xFFFFFF) == c && (shot->ReadPixel(x, y) & 0xFFFFFF) != c) ++differing;
      }
    EXPECT_EQ(differing, 0) << t.text;
  }
  // The title's gap in the top rule starts at x 81.
  EXPECT_EQ(at(80, 75), sel);
  EXPECT_NE(at(81, 75), sel);
}

TEST(WristMenuScreen, MessageLinesWrapAtTheWindowAndALongWordStandsAlone) {
  TScreenRun r("");
  SetImageFont(r.S.Rend->FontMENU);
  const std::string longWord(60, 'W');
  ASSERT_GT(TextWidth(longWord), r.S.Menu->WinW - 6);
  EXPECT_EQ(r.Screen.WrapMessage("A " + longWord + " B"), (std::vector<std::string>{"A", longWord, "B"}));
  EXPECT_EQ(r.Screen.WrapMessage(""), (std::vector<std::string>{""}));
  // Short words fill each line up to the width.
  const std::vector<std::string> lines = r.Screen.WrapMessage("ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN");
  ASSERT_GT(lines.size(), 1u);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_LE(TextWidth(lines[i]), r.S.Menu->WinW - 6);
    const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
    EXPECT_GT(TextWidth(lines[i] + " " + next), r.S.Menu->WinW - 6) << lines[i];
  }
}

TEST(WristMenuScreen, MessageBoxIsSizedByItsRowsAndWidestTextAndCentredInTheWindow) {
  TScreenRun r("");
  TWristMenu& m = *r.S.Menu;
  SetImageFont(r.S.Rend->FontMENU);
  const int32_t lh = TextHeight("");
  // Wider than the window, narrower than the screen.
  std::string longWord = "W";
  while (TextWidth(longWord) <= m.WinW + 20) longWord += "W";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> options;
    int rows;         // lines + options + 2
    std::string widest;
  } cases[] = {
      {"three lines and two options", "A " + longWord + " B", {"YES", "NO"}, 7, longWord},
      {"no options: press any key", "HI", {}, 4, "Press any key"},
      {"empty text", "", {"OK"}, 4, "OK"},
  };
  for (const Case& c : cases) {
    SetImageFont(r.S.Rend->FontMENU);
    const int32_t w = TextWidth(c.widest), h = c.rows * lh;
    ClearScreen();
    r.Screen.ShowMessage(c.text, c.options);
    const int32_t top = m.WinY + (m.WinH - (h + 1)) / 2, mid = m.WinX + (m.WinW - w) / 2;
    const TBox frame = BoxOf(Palette(m.WinSelTextColor));
    EXPECT_EQ(frame, (TBox{(mid - 4) * 2, (top - 1) * 2, (mid + w + 4) * 2 - 1, (top + h + 2) * 2 - 1})) << c.what;
    // The options lie below the separator row.
    const TBox options = BoxOf(Palette(m.WinTextColor));
    EXPECT_GT(options.Y0, (top + (c.rows - 1 - static_cast<int>(c.options.empty() ? 1 : c.options.size())) * lh) * 2)
        << c.what;
  }
}
