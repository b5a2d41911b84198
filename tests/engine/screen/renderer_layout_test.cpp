/*
 * Checks where the renderer puts text, windows and message boxes, and that its operations leave
 * colour and viewport as they found them. Text is tested by comparison: the operation is drawn and
 * grabbed, the expected placement is drawn with plain DrawTxt and grabbed, and the two pictures
 * must match pixel for pixel. Windows are tested by the bounding box of what was painted and by
 * single probe pixels. The fixture's renderer draws at scale 2, while tests that count frame
 * pixels create a second one at scale 1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/screen/renderer.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "tests/support/screen_probe.h"

namespace {

// Default window colours: WIN_COLOR1 9, WIN_COLOR2 3, WIN_COLOR3 11, WIN_BACKCOLOR 15.
constexpr uint32_t kLight = 0x5454FC, kBody = 0x00A8A8, kDark = 0x54FCFC, kBack = 0xFCFCFC;

// Clears the screen first, so the returned picture holds just what draw painted and two pictures
// can be compared whatever was drawn earlier.
std::shared_ptr<TPixmap> Picture(const std::function<void()>& draw) {
  ClearScreen();
  draw();
  return GrabScreen();
}

// Compares the colour bits alone; the top byte of a pixel is masked off and does not count as ink.
bool Blank(const std::shared_ptr<TPixmap>& p) {
  for (int y = 0; y < p->Height; ++y)
    for (int x = 0; x < p->Width; ++x)
      if (p->ReadPixel(x, y) & 0xFFFFFF) return false;
  return true;
}

// Returned as float so that halving an odd width keeps its half pixel until the caller truncates:
// a width of 31 is centred at (320 - 31) / 2 = 144.5, drawn at 144.
float W(const std::string& s) { return static_cast<float>(TextWidth(s)); }
int LineH() { return TextHeight(""); }

// Opens a 640 by 480 screen for each test, on which the virtual screen is 320 by 240. White is the
// starting colour because black text would not show on the cleared screen.
class RendererLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenTestScreen(640, 480);
    R = TRenderer::Create(-1, -1);
    R->SetColorValue(0xFFFFFF);
  }
  std::unique_ptr<TRenderer> R;
};

}  // namespace

TEST_F(RendererLayout, TextPlacements) {
  EXPECT_TRUE(SamePixels(Picture([&] { R->DrawTxtCentered("Mitte", 50); }),
                         Picture([&] { R->DrawTxt("Mitte", static_cast<int>((320 - W("Mitte")) / 2), 50); })));
  EXPECT_TRUE(SamePixels(Picture([&] { R->DrawTxtRight("Rechts", 300, 7); }),
                         Picture([&] { R->DrawTxt("Rechts", 300 - W("Rechts"), 7); })));
  // The outline is black whatever the colour, then the text in its own colour on top.
  auto outlined = Picture([&] {
    // A grey ground is needed here: on the black of a cleared screen the black outline would be
    // invisible and its absence would pass.
    R->SetColorValue(0x333333);
    R->DrawRec(0, 0, 320, 240);
    R->SetColorValue(0xFFFFFF);
    R->DrawTxtOut("Ab", 40, 40);
  });
  auto byHand = Picture([&] {
    R->SetColorValue(0x333333);
    R->DrawRec(0, 0, 320, 240);
    R->SetColorValue(0);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) R->DrawTxt("Ab", 40.0f + dx, 40.0f + dy);
    R->SetColorValue(0xFFFFFF);
    R->DrawTxt("Ab", 40, 40);
  });
  EXPECT_TRUE(SamePixels(outlined, byHand));
  // Two empty pictures would also be equal, so this makes sure that text leaves ink at all.
  EXPECT_FALSE(Blank(Picture([&] { R->DrawTxt("Ab", 40, 40); })));
  EXPECT_EQ(R->GetColorValue(), 0xFFFFFF);
}

// DrawTxtRect gives the same picture as DrawTxt of the expected lines.
struct TRectCase {
  // One layout to try. BoxWidth is a function because the widths are measured with the current
  // font when the case runs. HAlign is 0 left, 1 centre, 2 right; VAlign is 0 top, 1 middle, 2
  // bottom. Lines holds the expected breaks, with the trailing spaces that belong to each line.
  const char* Name;
  std::string Text;
  std::function<float()> BoxWidth;
  uint8_t HAlign, VAlign;
  std::vector<std::string> Lines;
};

TEST_F(RendererLayout, DrawTxtRectBreaksAtWordsWithTheirTrailingSpace) {
  // Fractions on purpose: the box's origin is cut to 20 and 30 before any alignment is added.
  const float x = 20.5f, y = 30.7f, h = 100;
  const std::vector<TRectCase> cases = {
      // Fits "aaa bbb" but not with the space after bbb: the width test counts it.
      {"trailing space counts", "aaa bbb ccc", [] { return W("aaa bbb"); }, 0, 0, {"aaa ", "bbb ccc"}},
      {"too wide alone", "ab WWWWWWWWWWWW cd ef", [] { return W("ab cd ef "); }, 0, 0,
       {"ab ", "WWWWWWWWWWWW ", "cd ef"}},
      {"too wide first", "WWWWWWWWWWWW cd", [] { return W("cd  "); }, 0, 0, {"WWWWWWWWWWWW ", "cd"}},
      {"runs of spaces are words", "a   b", [] { return W("a  "); }, 0, 0, {"a  ", " b"}},
      {"right", "aaa bbb ccc", [] { return W("aaa bbb"); }, 2, 0, {"aaa ", "bbb ccc"}},
      {"centre", "aaa bbb ccc", [] { return W("aaa bbb"); }, 1, 0, {"aaa ", "bbb ccc"}},
      {"middle", "aaa bbb ccc", [] { return W("aaa bbb"); }, 0, 1, {"aaa ", "bbb ccc"}},
      {"bottom", "aaa bbb ccc", [] { return W("aaa bbb"); }, 0, 2, {"aaa ", "bbb ccc"}},
      {"taller than the box", "a b c d e f g h i j k l m n o p", [] { return W("a"); }, 0, 2,
       {"a ", "b ", "c ", "d ", "e ", "f ", "g ", "h ", "i ", "j ", "k ", "l ", "m ", "n ", "o ", "p"}},
  };
  for (const TRectCase& c : cases) {
    const float w = c.BoxWidth();
    const int L = LineH(), n = static_cast<int>(c.Lines.size());
    int y0 = static_cast<int>(y);
    if (c.VAlign == 1) y0 = static_cast<int>(y0 + (h - n * L) / 2);
    if (c.VAlign == 2) y0 = static_cast<int>(y0 + h - n * L);
    auto expected = Picture([&] {
      for (int j = 0; j < n; ++j) {
        // Each line is aligned by its own width, trailing space included, and the position is cut
        // to a whole pixel after each step, as a rounded one could be a pixel off.
        float lx = static_cast<int>(x);
        if (c.HAlign == 1) lx = static_cast<int>(lx + (w - W(c.Lines[j])) / 2);
        if (c.HAlign == 2) lx = static_cast<int>(lx + w - W(c.Lines[j]));
        R->DrawTxt(c.Lines[j], lx, static_cast<float>(y0 + j * L));
      }
    });
    auto drawn = Picture([&] { R->DrawTxtRect(c.Text, x, y, w, h, c.HAlign, c.VAlign); });
    EXPECT_FALSE(Blank(drawn)) << c.Name;
    EXPECT_TRUE(SamePixels(drawn, expected)) << c.Name;
  }
}

TEST_F(RendererLayout, DrawTxtRectOfAnEmptyTextDrawsNothing) {
  auto drawn = Picture([&] { R->DrawTxtRect("", 10, 10, 50, 50, 1, 1); });
  // An empty TBox means that no pixel differs from black.
  EXPECT_EQ(BoxNotOf(0), TBox{});
}

TEST_F(RendererLayout, WindowFrameReachesSevenPixelsBeyondTheInterior) {
  auto r = TRenderer::Create(640, 480);  // scale 1
  r->DrawWindow(10, 10, 100, 50);
  // The interior is 10..109 by 10..59, and seven more pixels on each side give 3..116 by 3..66.
  EXPECT_EQ(BoxNotOf(0), (TBox{3, 3, 116, 66}));
  EXPECT_EQ(BoxOf(kBack), (TBox{10, 10, 109, 59}));
  struct Probe {
    int X, Y;
    uint32_t Color;
  };
  // The outer and inner bands swap colours from edge to edge: top and right are kDark outside and
  // kLight inside, left and bottom the reverse, with kBody between them. The last two probes are
  // corner pixels that stay unpainted.
  for (Probe p : {Probe{50, 3, kDark}, {50, 5, kBody}, {50, 8, kLight},     // top: outer, body, inner
                  Probe{3, 30, kLight}, {6, 30, kBody}, {8, 30, kDark},     // left
                  Probe{116, 30, kDark}, {113, 30, kBody}, {110, 30, kLight},  // right
                  Probe{50, 66, kLight}, {50, 63, kBody}, {50, 60, kDark},  // bottom
                  // corners: each edge ends in its own pixel steps
                  Probe{4, 4, kBody}, {3, 4, kLight}, {4, 3, kDark}, {5, 5, kLight},
                  Probe{114, 66, kLight}, {115, 65, kDark}, {116, 66, 0}, {3, 66, 0}}) {
    EXPECT_EQ(ScreenRGB(p.X, p.Y), p.Color) << p.X << "," << p.Y;
  }
}

TEST_F(RendererLayout, TitledWindowClipsItsTitleToTheBar) {
  auto r = TRenderer::Create(640, 480);
  // Sixty wide letters cannot fit into 100 pixels, which forces the clipping.
  r->DrawTitledWindow(std::string(60, 'W'), 50, 50, 100, 40);
  // The bar makes the window reach 19 pixels above the interior (50 - 19 = 31); the other three
  // sides keep the usual seven.
  EXPECT_EQ(BoxNotOf(0), (TBox{43, 31, 156, 96}));
  EXPECT_EQ(ScreenRGB(48, 40), kBody);   // the bar reaches 2 pixels beyond the interior
  EXPECT_EQ(ScreenRGB(151, 40), kBody);
  EXPECT_EQ(ScreenRGB(60, 48), kLight);  // the line between bar and interior
  EXPECT_EQ(ScreenRGB(60, 50), kBack);
  // The title is drawn in the interior colour; none of it outside the bar.
  auto shot = GrabScreen();
  // Without this flag a title that was not drawn at all would pass, since the loop would find no
  // pixel to check.
  bool inside = false;
  for (int y = 36; y < 48; ++y)
    for (int x = 43; x <= 156; ++x)
      if ((shot->ReadPixel(x, y) & 0xFFFFFF) == kBack) {
        EXPECT_TRUE(x >= 50 && x <= 149) << x << "," << y;
        inside = true;
      }
  EXPECT_TRUE(inside);
}

TEST_F(RendererLayout, MessageBoxesAreSizedByTheirText) {
  auto r = TRenderer::Create(640, 480);
  // The interior is the text plus the given margin on both sides: 2 * 5 across and 2 * 3 down.
  const int w = static_cast<int>(W("Hello") + 10), h = LineH() + 6;
  r->DrawMsgEx("Hello", 30, 40, 5, 3);
  EXPECT_EQ(BoxNotOf(0), (TBox{23, 33, 30 + w + 6, 40 + h + 6}));
  // The text is in WIN_TEXTCOLOR (black) inside the interior.
  auto shot = GrabScreen();
  // The search stays inside the interior, because the cleared screen around the window is black as
  // well.
  bool text = false;
  for (int y = 40; y < 40 + h; ++y)
    for (int x = 30; x < 30 + w; ++x) text |= (shot->ReadPixel(x, y) & 0xFFFFFF) == 0;
  EXPECT_TRUE(text);

  // DrawMsg centres the box on the virtual screen (here scaled by 2).
  R->CalcScales();  // creating r set the layer's scale to 1
  ClearScreen();
  R->DrawMsg("Hello");
  // DrawMsg uses a margin of 2 on each side. With a line height of 10 the box is 14 high and
  // starts at (240 - 14) / 2 = 113.
  const int mx = static_cast<int>((320 - (W("Hello") + 4)) / 2), my = static_cast<int>((240 - (LineH() + 4)) / 2);
  const int mw = static_cast<int>(W("Hello") + 4), mh = LineH() + 4;
  const TBox outer = BoxNotOf(0);
  // Virtual edges are doubled, and the last screen pixel is one before the doubled end: rows 113
  // to 126 with their frame become 2 * 106 = 212 to 2 * 134 - 1 = 267.
  EXPECT_EQ(outer, (TBox{2 * (mx - 7), 2 * (my - 7), 2 * (mx + mw + 7) - 1, 2 * (my + mh + 7) - 1}));
}

TEST_F(RendererLayout, DrawingOperationsPutColourAndViewportBack) {
  auto pic = CreateImage(8, 8);
  const std::vector<std::pair<const char*, std::function<void()>>> ops = {
      {"DrawTxtOut", [&] { R->DrawTxtOut("x", 5, 5); }},
      {"DrawTxtRect", [&] { R->DrawTxtRect("a b c", 5, 5, 20, 20, 1, 1); }},
      {"DrawWindow", [&] { R->DrawWindow(20, 20, 50, 30); }},
      {"DrawTitledWindow", [&] { R->DrawTitledWindow("Title", 20, 40, 50, 30); }},
      {"DrawWindowLineH", [&] { R->DrawWindowLineH(20, 20, 50); }},
      {"DrawMsg", [&] { R->DrawMsg("msg"); }},
      {"DrawMsgEx", [&] { R->DrawMsgEx("msg", 10, 10, 3, 3); }},
      {"ShowMsg", [&] { R->ShowMsg("msg", 0); }},
      {"FadeOut", [&] { R->FadeOut(2); }},
      {"FadeIn", [&] { R->FadeIn(2); }},
      {"CrossFade", [&] { R->CrossFade(pic); }},
  };
  for (const auto& [name, op] : ops) {
    // Unusual values, set again before each operation: a reset to some default would show, and one
    // operation's leftovers cannot disturb the next.
    R->SetColorValue(0x123456);
    SetViewport(3, 4, 500, 400);
    op();
    EXPECT_EQ(R->GetColorValue(), 0x123456) << name;
    int x, y, w, h;
    GetViewport(x, y, w, h);
    EXPECT_EQ((TBox{x, y, w, h}), (TBox{3, 4, 500, 400})) << name;
  }
}

TEST_F(RendererLayout, ShowMsgEndsTheFrameAndWaitsForAFreshKey) {
  // Replaces the fixture's screen by one with a key script: A at once, Space five frames later.
  OpenTestScreen(640, 480, "press 65\nwait 5\npress 32\n");
  auto r = TRenderer::Create(-1, -1);
  const int start = MillisecsNow();
  r->ShowMsg("Wait", 1);
  // The A hit before the box does not count: the wait lasts until Space.
  EXPECT_GE(MillisecsNow() - start, 5 * 16);

  const int t = MillisecsNow();
  r->ShowMsg("No wait", 0);
  // With 0 the box is still presented, which costs one frame, but no key is awaited.
  EXPECT_EQ(MillisecsNow() - t, 16);
}
