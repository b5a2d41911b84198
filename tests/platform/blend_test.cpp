// Blend modes, alpha and colour tint, read back from the back buffer.
#include <cmath>
#include <cstdlib>

#include "tests/support/screen_fixture.h"

using Blending = TScreenTest;

namespace {
// Compares two colours channel by channel over the low 24 bits, so the alpha byte is ignored. A
// channel may be off by 2, which leaves room for rounding in the blending: 0x824020 passes for
// 0x804020, 0x834020 does not.
bool Near(std::uint32_t got, std::uint32_t want) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((got >> shift) & 255) - static_cast<int>((want >> shift) & 255)) > 2) return false;
  return true;
}
}  // namespace

TEST_F(Blending, MaskDropsPixelsBelowHalfAlphaAndDrawsTheRestOpaque) {
  auto p = CreatePixmap(3, 1);
  // 0x7F is 127/255, about 0.498, and 0x80 is 128/255, about 0.502: the two values on either side
  // of the threshold.
  p->WritePixel(0, 0, 0x7FFF0000);  // just below 0.5
  p->WritePixel(1, 0, 0x80FF0000);
  p->WritePixel(2, 0, 0x00FF0000);
  SetClsColor(0, 0, 255);
  ClearScreen();
  DrawImage(LoadImage(p, 0), 0, 0);
  EXPECT_EQ(ScreenRGB(0, 0), 0x0000FFu);
  EXPECT_EQ(ScreenRGB(1, 0), 0xFF0000u);
  EXPECT_EQ(ScreenRGB(2, 0), 0x0000FFu);
}

TEST_F(Blending, ModesCombineSourceAndDestination) {
  struct Case {
    int Blend;
    float Alpha;
    std::uint32_t Want;
  } cases[] = {
      {SOLIDBLEND, 0.3f, 0x804020},  // replaces, alpha ignored
      {ALPHABLEND, 0.5f, 0x604830},  // halfway between 0x804020 and 0x405040
      {LIGHTBLEND, 1.0f, 0xC09060},  // adds
      {LIGHTBLEND, 0.5f, 0x807050},  // adds half
      {SHADEBLEND, 1.0f, 0x201408},  // multiplies: 0x80 * 0x40 / 255, ...
  };
  // The light case at alpha 0.5 gives 0x40 + 0x80 / 2 = 0x80 in red. Green and blue come to 0x70
  // and 0x50 the same way.
  for (const Case& c : cases) {
    // Repaints the same background under both probe points, or a case would blend with the result
    // of the one before.
    SetBlend(SOLIDBLEND);
    SetColor(0x40, 0x50, 0x40);
    DrawRect(0, 0, 8, 8);
    SetColor(0x80, 0x40, 0x20);
    SetBlend(c.Blend);
    SetAlpha(c.Alpha);
    DrawRect(0, 0, 4, 4);
    DrawImage(SolidImage(4, 4, 0xFFFFFFFF), 4, 0);  // the colour tints the picture
    EXPECT_TRUE(Near(ScreenRGB(1, 1), c.Want)) << c.Blend << " rect " << std::hex << ScreenRGB(1, 1);
    EXPECT_TRUE(Near(ScreenRGB(5, 1), c.Want)) << c.Blend << " picture " << std::hex << ScreenRGB(5, 1);
    SetAlpha(1.0f);
  }
}

TEST_F(Blending, AlphaIsClampedAndNanCountsAsZero) {
  struct Case {
    float Set;
    float Want;
  } cases[] = {{2.0f, 1.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}, {std::nanf(""), 0.0f}};
  for (const Case& c : cases) {
    SetAlpha(c.Set);
    EXPECT_EQ(GetAlpha(), c.Want) << c.Set;
  }
  SetBlend(ALPHABLEND);
  // 5.0 counts as 1, so the rectangle covers the black screen with full white. The red one at -1.0
  // then counts as alpha 0 and must leave that white alone.
  SetAlpha(5.0f);
  DrawRect(0, 0, 2, 2);
  EXPECT_EQ(ScreenRGB(0, 0), 0xFFFFFFu);
  SetAlpha(-1.0f);
  SetColor(255, 0, 0);
  DrawRect(0, 0, 2, 2);
  EXPECT_EQ(ScreenRGB(0, 0), 0xFFFFFFu);
}

TEST_F(Blending, MaskModeBelowHalfAlphaDrawsNothing) {
  // No blend mode is set here, so the test relies on mask mode being in force from the start. The
  // picture's own pixels are opaque; the drawing alpha of 0.4 alone puts them below one half.
  SetAlpha(0.4f);
  DrawRect(0, 0, 4, 4);
  DrawImage(SolidImage(4, 4, 0xFFFFFFFF), 4, 0);
  EXPECT_TRUE(Filled(0, 0, 8, 4, 0));
}

TEST_F(Blending, ClearPartsOfAPictureLeaveTheScreenInEveryMode) {
  auto p = CreatePixmap(2, 1);
  p->WritePixel(0, 0, 0x00000000);  // clear
  p->WritePixel(1, 0, 0xFF808080);
  auto picture = LoadImage(p, 0);
  // Shade mode has to stay last, because the check after the loop reads what the final round left
  // on the screen.
  for (int blend : {MASKBLEND, SOLIDBLEND, ALPHABLEND, LIGHTBLEND, SHADEBLEND}) {
    SetBlend(SOLIDBLEND);
    SetColor(0x40, 0x80, 0xC0);
    DrawRect(0, 0, 8, 8);
    SetColor(255, 255, 255);
    SetBlend(blend);
    DrawImage(picture, 0, 0);
    // Solid mode replaces what lies below, so the clear pixel is not checked there.
    if (blend != SOLIDBLEND) {
      EXPECT_TRUE(Near(ScreenRGB(0, 0), 0x4080C0)) << blend << " " << std::hex << ScreenRGB(0, 0);
    }
  }
  // Grey 0x80 halves the background: 0x40, 0x80 and 0xC0 become 0x20, 0x40 and 0x60.
  EXPECT_TRUE(Near(ScreenRGB(1, 0), 0x204060)) << std::hex << ScreenRGB(1, 0);  // shade still multiplies
}
