/*
 * Checks the arithmetic that places map cells and parallax layers, then the digits that DrawHudInt
 * really puts on the screen. For the digits the game's own pictures are replaced by a strip of
 * plain colours, one per frame, so a single pixel read back tells which frame was drawn.
 */
#include <gtest/gtest.h>

#include "game/session/game.h"
#include "game/session/view_cells.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/game/session/session_rig.h"
#include "tests/support/screen_probe.h"

TEST(ViewCells, TheCameraPicksTheFirstCellAndItsShift) {
  struct Case {
    int32_t cam;
    TViewAxis expected;
  };
  // Camera 37 is 2 * 16 + 5. The count is the 320 / 16 = 20 cells of the view plus 2, whatever the
  // shift.
  const Case cases[] = {
      {0, {0, 0, 21 + 1}},
      {37, {2, 5, 22}},  // column 2 at screen x 0, shifted 5 pixels left
      {48, {3, 0, 22}},
  };
  for (const Case& c : cases) {
    const TViewAxis a = ViewAxis(320, 16, c.cam);
    EXPECT_EQ(a.First, c.expected.First) << c.cam;
    EXPECT_EQ(a.Shift, c.expected.Shift) << c.cam;
    EXPECT_EQ(a.Count, c.expected.Count) << c.cam;
  }
  EXPECT_EQ(ViewAxis(240, 16, 0).Count, 17);  // rows 0..16 inclusive
}

TEST(ViewCells, ParallaxOffsetsPerScrollMode) {
  struct Case {
    uint8_t mode;
    int32_t cam, offset;
  };
  // The offsets count from camera 32. Camera 133 is 101 past it, and half of that is cut to 50;
  // camera 33 is 1 past it and gives 0.
  const Case cases[] = {
      {1, 32, 0},    {1, 132, -100}, {2, 132, -50}, {2, 133, -50},  // half speed, toward zero
      {0, 132, 0},   {3, 132, 0},    {2, 33, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParallaxOffset(c.mode, c.cam, 16), c.offset) << int(c.mode) << " " << c.cam;
}

namespace {

// Frame k of the digit strip is a solid colour whose red is 20 * (k + 1).
std::shared_ptr<TImage> DigitStrip() {
  auto sheet = CreatePixmap(88, 8);
  for (int k = 0; k < 11; ++k)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) sheet->WritePixel(8 * k + x, y, 0xFF000000u | uint32_t(20 * (k + 1)) << 16 | 0x3030);
  return LoadAnimImage(sheet, 8, 8, 0, 11);
}

// The frames drawn at the digit positions from (10, 10), read back.
std::vector<int> DigitsOnScreen(int digits) {
  auto screen = GrabScreen();
  std::vector<int> frames;
  for (int i = 0; i < digits; ++i) {
    // Screen pixels are doubled, so a digit is 16 wide and the 8 added reaches its middle: x 28,
    // 44, 60 and so on. A red of 220 reads back as frame 10, the blank.
    const uint32_t p = screen->ReadPixel((10 + 8 * i) * 2 + 8, 28);
    frames.push_back(static_cast<int>((p >> 16) & 0xFF) / 20 - 1);
  }
  return frames;
}

}  // namespace

TEST(DrawHudInt, RightAlignedWithBlanksAndAllNinesWhenTooLarge) {
  constexpr int B = 10;  // the blank frame
  struct Case {
    int32_t value, digits;
    std::vector<int> frames;
  };
  // 999999999 just fits nine places and 1000000000 does not, yet both show nines. A zero keeps its
  // last digit instead of going blank.
  const Case cases[] = {
      {0, 3, {B, B, 0}},
      {1234, 6, {B, B, 1, 2, 3, 4}},
      {1000000000, 9, {9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {999999999, 9, {9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {100, 2, {9, 9}},
      {7, 1, {7}},
      {2147483647, 9, {9, 9, 9, 9, 9, 9, 9, 9, 9}},
  };
  TSessionRig rig;
  rig.Game->HUDInts = DigitStrip();
  for (const Case& c : cases) {
    ClearScreen();
    rig.Game->DrawHudInt(c.value, 10, 10, c.digits);
    EXPECT_EQ(DigitsOnScreen(c.digits), c.frames) << c.value;
  }
}
