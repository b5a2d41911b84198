// Primitives read back from the back buffer.
#include <cmath>

#include "tests/support/screen_fixture.h"

using Primitives = TScreenTest;

TEST_F(Primitives, ScaleStretchesSizesButNotPositions) {
  // Four by two pixels become 8 x 6, covering x 10 to 17 and y 5 to 10. The four probes lie one
  // pixel outside each side; a scaled position would have started at (20, 15).
  SetScale(2.0f, 3.0f);
  DrawRect(10, 5, 4, 2);
  EXPECT_TRUE(Filled(10, 5, 8, 6, 0xFFFFFF));
  EXPECT_EQ(ScreenRGB(9, 5), 0u);
  EXPECT_EQ(ScreenRGB(18, 5), 0u);
  EXPECT_EQ(ScreenRGB(10, 4), 0u);
  EXPECT_EQ(ScreenRGB(10, 11), 0u);
}

TEST_F(Primitives, ViewportClipsWithoutMovingAndClearIgnoresIt) {
  // Covers x 20 to 29 and y 10 to 19, so the probes at x 19, x 30 and y 20 are the first pixels
  // outside.
  SetViewport(20, 10, 10, 10);
  SetColor(255, 0, 0);
  DrawRect(0, 0, kWidth, kHeight);
  EXPECT_TRUE(Filled(20, 10, 10, 10, 0xFF0000));
  EXPECT_EQ(ScreenRGB(19, 10), 0u);
  EXPECT_EQ(ScreenRGB(30, 15), 0u);
  EXPECT_EQ(ScreenRGB(25, 20), 0u);
  // Drawing at the viewport's corner lands there, not shifted by it.
  SetColor(0, 255, 0);
  DrawRect(20, 10, 1, 1);
  EXPECT_EQ(ScreenRGB(20, 10), 0x00FF00u);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 10);
  SetClsColor(0, 0, 255);
  // The small viewport is still set here, yet the whole buffer must turn blue.
  ClearScreen();
  EXPECT_TRUE(Filled(0, 0, kWidth, kHeight, 0x0000FF));
}

TEST_F(Primitives, EmptyViewportDrawsNothing) {
  // A width of 0 means that nothing is visible, whatever the height; it must not be taken for "no
  // clipping".
  SetViewport(5, 5, 0, 10);
  DrawRect(0, 0, kWidth, kHeight);
  DrawImage(SolidImage(8, 8, 0xFFFFFFFF), 4, 4);
  EXPECT_TRUE(Filled(0, 0, kWidth, kHeight, 0));
}

TEST_F(Primitives, LineDrawsItsLastPixelOnlyWhenAsked) {
  DrawLine(2, 2, 6, 2, true);
  EXPECT_TRUE(Filled(2, 2, 5, 1, 0xFFFFFF));
  // From x 2 to x 6 is five pixels with the end and four without it.
  DrawLine(2, 4, 6, 4, false);
  EXPECT_TRUE(Filled(2, 4, 4, 1, 0xFFFFFF));
  EXPECT_EQ(ScreenRGB(6, 4), 0u);
  DrawLine(10, 10, 13, 13, true);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ScreenRGB(10 + i, 10 + i), 0xFFFFFFu) << i;
  // A diagonal takes one pixel per step, so the neighbour beside it stays black.
  EXPECT_EQ(ScreenRGB(11, 10), 0u);
}

TEST_F(Primitives, OvalIsFilledInsideItsBox) {
  SetScale(2.0f, 2.0f);
  // The box covers 10 to 29 both ways. The oval touches the middle of its sides but leaves the
  // corners empty.
  DrawOval(10, 10, 10, 10);  // a 20 x 20 circle at (10, 10)
  EXPECT_EQ(ScreenRGB(20, 20), 0xFFFFFFu);
  EXPECT_EQ(ScreenRGB(10, 20), 0xFFFFFFu);
  EXPECT_EQ(ScreenRGB(29, 20), 0xFFFFFFu);
  EXPECT_EQ(ScreenRGB(20, 10), 0xFFFFFFu);
  EXPECT_EQ(ScreenRGB(30, 20), 0u);
  EXPECT_EQ(ScreenRGB(10, 10), 0u);
  EXPECT_EQ(ScreenRGB(29, 29), 0u);
}

TEST_F(Primitives, StateGettersReturnWhatWasSet) {
  // Components are held within 0 to 255: 300 becomes 255 and -5 becomes 0.
  SetColor(300, -5, 128);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r * 65536 + g * 256 + b, 255 * 65536 + 128);
  SetClsColor(1, 2, 3);
  GetClsColor(r, g, b);
  EXPECT_EQ(r * 65536 + g * 256 + b, 0x010203);
  SetBlend(LIGHTBLEND);
  EXPECT_EQ(GetBlend(), LIGHTBLEND);
  SetRotation(33.5f);
  EXPECT_EQ(GetRotation(), 33.5f);
  float sx, sy;
  SetScale(1.5f, 0.25f);
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1.5f);
  EXPECT_EQ(sy, 0.25f);
}

TEST_F(Primitives, PositionsFarOutsideAnyTargetAreHeldAtItsEdge) {
  // 2^31 is one more than the largest 32-bit int, and NaN fails every ordered comparison, so a
  // plain range test can miss it.
  const float far = 2147483648.0f, nan = std::nanf("");
  // Off-screen ones draw nothing, without an undefined conversion or a walk
  // over billions of pixels.
  DrawRect(far, far, 10, 10);
  DrawRect(-far, 5, 10, 10);
  DrawRect(nan, 5, 10, 10);
  DrawLine(-far, -far, -far, far);
  DrawLine(nan, 0, 5, 5);
  DrawOval(5, -far, 10, far);
  DrawImage(SolidImage(8, 8, 0xFFFFFFFF), far, -far);
  SetRotation(45.0f);
  DrawImage(SolidImage(8, 8, 0xFFFFFFFF), far, 4);
  SetRotation(0.0f);
  EXPECT_TRUE(Filled(0, 0, kWidth, kHeight, 0));
  // Those that reach into the screen still cover it.
  DrawRect(-far, 3, 2 * far, 2);
  // From -2^31 with a width of 2^32 the rectangle ends at 2^31, so it spans the full screen width.
  EXPECT_TRUE(Filled(0, 3, kWidth, 2, 0xFFFFFF));
  DrawLine(-3e9f, 10, 3e9f, 10);
  EXPECT_TRUE(Filled(0, 10, kWidth, 1, 0xFFFFFF));
  DrawLine(20, -3e9f, 20, 3e9f);
  EXPECT_TRUE(Filled(20, 0, 1, kHeight, 0xFFFFFF));
}
