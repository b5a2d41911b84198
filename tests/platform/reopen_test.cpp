// Closing and re-opening the graphics keeps pictures and fonts usable.
#include "platform/font.h"
#include "tests/support/embedded_resources.h"
#include "tests/support/screen_fixture.h"

using Reopen = TScreenTest;

TEST_F(Reopen, PicturesAndFontsSurviveANewMode) {
  RegisterTestResources();
  // The picture and the font are made under the first mode and used before it closes, so whatever
  // they hold for drawing has to be usable again under the second one.
  auto img = SolidImage(3, 3, 0xFFFF0000);
  auto font = LoadImageFont("incbin::incbin/font.ttf", 10, 1);
  ASSERT_TRUE(font);
  SetImageFont(font);
  DrawImage(img, 0, 0);
  DrawText("W", 10, 0);
  int textWidth = TextWidth("W");

  CloseGraphics();
  EXPECT_EQ(GraphicsWidth(), 0);
  DrawImage(img, 0, 0);  // no mode: nothing happens
  auto g = OpenGraphics(100, 80, 0, 60);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Width, 100);
  EXPECT_EQ(GraphicsWidth(), 100);
  EXPECT_EQ(GraphicsHeight(), 80);
  // The new mode starts with a viewport over its whole area.
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 80);

  DrawImage(img, 90, 70);
  EXPECT_TRUE(Filled(90, 70, 3, 3, 0xFF0000));
  EXPECT_EQ(TextWidth("W"), textWidth);
  SetColor(0, 0, 255);
  DrawText("W", 50, 50);
  auto p = GrabScreenToPixmap(50, 50, textWidth, TextHeight("W"));
  // Glyph edges may be blended with the background, so one pixel of the full drawing colour is
  // enough. The mask drops alpha from the comparison.
  bool ink = false;
  for (int j = 0; j < p->Height; ++j)
    for (int i = 0; i < p->Width; ++i) ink |= (p->ReadPixel(i, j) & 0xFFFFFF) == 0x0000FF;
  EXPECT_TRUE(ink);

  // Four bytes a pixel with red first, so every fourth byte is cleared. The picture was already
  // drawn in this mode, so the next draw shows whether the unlock passes the change on.
  auto px = LockImage(img, 0);
  for (std::size_t i = 0; i < px->Pixels.size(); i += 4) px->Pixels[i] = 0;  // red off: black
  UnlockImage(img, 0);
  // With white as the drawing colour, the black below can't come from a blue tint.
  SetColor(255, 255, 255);
  DrawImage(img, 90, 70);
  EXPECT_TRUE(Filled(90, 70, 3, 3, 0));
}

TEST_F(Reopen, HeadlessDisplayOffersTheFixedModes) {
  auto modes = GraphicsModes();
  ASSERT_EQ(modes.size(), 4u);
  const int sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 960}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(modes[i].Width, sizes[i][0]);
    EXPECT_EQ(modes[i].Height, sizes[i][1]);
    EXPECT_EQ(modes[i].Depth, 32);
    EXPECT_EQ(modes[i].Hz, 60);
  }
}

TEST_F(Reopen, FullScreenRequestOpensHeadless) {
  auto g = OpenGraphics(640, 480, 32, 60);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Depth, 32);
  EXPECT_EQ(GraphicsWidth(), 640);
  SetColor(255, 0, 0);
  // The bottom-right pixel exists only if the full 640 x 480 was opened.
  DrawRect(639, 479, 1, 1);
  EXPECT_EQ(ScreenRGB(639, 479), 0xFF0000u);
}
