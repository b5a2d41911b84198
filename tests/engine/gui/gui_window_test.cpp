#include <gtest/gtest.h>

#include "engine/gui/gui_window.h"
#include "engine/screen/renderer.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "tests/support/renderer_screen.h"

namespace {

struct TClick {
  int32_t Item = -1, X = 0, Y = 0;
};

// Writes down which item took the click, and where in its box.
class TClickRecorder : public TGUIItem {
 public:
  TClickRecorder(int32_t id, TClick& last, int32_t x, int32_t y, int32_t w, int32_t h) : Id(id), Last(last) {
    X = x;
    Y = y;
    W = w;
    H = h;
  }
  void Draw() override { ++Draws; }
  void ProcessClick(int32_t x, int32_t y) override { Last = {Id, x, y}; }
  int32_t Id;
  TClick& Last;
  int32_t Draws = 0;
};

}  // namespace

TEST(GUIWindow, ClickGoesToTheFirstBoxHoldingTheMouseEdgesIncluded) {
  // Box 0 at 10..30 x 20..30, box 1 at 25..45 x 20..30 overlapping it.
  struct Case {
    int32_t mx, my;  // virtual pixels
    TClick expected;
  } cases[] = {
      {10, 20, {0, 0, 0}},   {30, 30, {0, 20, 10}},  // both corners of box 0
      {27, 25, {0, 17, 5}},                          // the overlap: the first in the list
      {31, 25, {1, 6, 5}},   {45, 30, {1, 20, 10}},  // box 1 alone, up to its far corner
      {9, 25, {}},           {46, 25, {}},           // just outside left and right
      {20, 19, {}},          {20, 31, {}},           // just above and below
  };
  for (const Case& c : cases) {
    // Mouse positions are window pixels, twice the virtual ones.
    auto rend = OpenRendererScreen("mouse " + std::to_string(2 * c.mx) + " " + std::to_string(2 * c.my));
    TWindow window(*rend);
    TClick last;
    window.items.push_back(std::make_unique<TClickRecorder>(0, last, 10, 20, 20, 10));
    window.items.push_back(std::make_unique<TClickRecorder>(1, last, 25, 20, 20, 10));
    window.ProcessMouse();
    EXPECT_EQ(last.Item, c.expected.Item) << c.mx << "," << c.my;
    EXPECT_EQ(last.X, c.expected.X) << c.mx << "," << c.my;
    EXPECT_EQ(last.Y, c.expected.Y) << c.mx << "," << c.my;
  }
}

TEST(GUIWindow, DrawDrawsEveryItem) {
  auto rend = OpenRendererScreen();
  TWindow window(*rend);
  TClick last;
  for (int32_t i = 0; i < 3; ++i) window.items.push_back(std::make_unique<TClickRecorder>(i, last, 0, 0, 5, 5));
  window.Draw();
  for (const auto& item : window.items) EXPECT_EQ(static_cast<TClickRecorder&>(*item).Draws, 1);
}

TEST(Label, CaptionAtTheCornerClippedOverItsFill) {
  auto rend = OpenRendererScreen();
  const std::string caption = "a long caption far wider than its box";
  ASSERT_GT(TextWidth(caption), 40);
  auto label = TLabel::Create(caption, 10, 20, 40, 10, 0xFFFF00, 0x0000AA, *rend);
  rend->SetColorValue(0x123456);
  label->Draw();
  // Scale 2: the box is 20..99 x 40..59 on the screen.
  const TBox text = BoxOf(0xFFFF00);
  EXPECT_LE(text.X0, 22);  // from the corner
  EXPECT_LE(text.Y0, 44);
  EXPECT_GE(text.X1, 95);  // up to the right edge and no further
  EXPECT_LE(text.X1, 99);
  EXPECT_GE(text.Y0, 40);
  EXPECT_LE(text.Y1, 59);
  const TBox fill = BoxOf(0x0000AA);
  EXPECT_EQ(fill, (TBox{20, 40, 99, 59}));
  EXPECT_EQ(rend->GetColorValue(), 0x123456);

  // No fill with a negative BackColor; the clip was put back.
  ClearScreen();
  label->BackColor = -1;
  label->Draw();
  EXPECT_EQ(BoxOf(0x0000AA), TBox{});
  EXPECT_NE(BoxOf(0xFFFF00), TBox{});
  rend->DrawRec(0, 0, 320, 240);
  EXPECT_EQ(BoxOf(0x123456), (TBox{0, 0, 639, 479}));
}
