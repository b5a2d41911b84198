/*
 * Opens a small window for each test, resets the drawing state and closes the window afterwards.
 */
#include "tests/support/screen_fixture.h"

#include "platform/font.h"

void TScreenTest::SetUp() {
  OpenTestScreen(kWidth, kHeight);
  // A fatal failure in SetUp keeps the test body from running on a window of the wrong size.
  ASSERT_EQ(GraphicsWidth(), kWidth);
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
  SetBlend(MASKBLEND);
  SetClsColor(0, 0, 0);
  SetScale(1.0f, 1.0f);
  SetRotation(0.0f);
  SetDefaultImageFlags(0);
}

void TScreenTest::TearDown() {
  SetImageFont(nullptr);
  CloseGraphics();
}

// Alpha is masked off, so rgb must have a zero top byte to match.
bool TScreenTest::Filled(int x, int y, int width, int height, std::uint32_t rgb) {
  auto p = GrabScreenToPixmap(x, y, width, height);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i)
      if ((p->ReadPixel(i, j) & 0xFFFFFF) != rgb) return false;
  return true;
}

std::shared_ptr<TImage> TScreenTest::SolidImage(int width, int height, std::uint32_t argb) {
  auto p = CreatePixmap(width, height);
  ClearPixmap(p, argb);
  return LoadImage(p, 0);
}
