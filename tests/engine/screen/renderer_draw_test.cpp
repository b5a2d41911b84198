/*
 * Draws onto a headless test screen and reads the pixels back, to pin down how virtual coordinates
 * turn into screen pixels. Most tests put the default 320 x 240 virtual size on a 640 x 480
 * screen, so everything doubles. BoxOf reports the area covered by a colour as left, top, right
 * and bottom, with the last two inclusive. The screen is cleared between shapes, since the box
 * would otherwise span both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/support/screen_probe.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

std::unique_ptr<TRenderer> ScreenAndRenderer(int w, int h, float vw = -1, float vh = -1) {
  // The screen must be open before the renderer is created, because Create derives its scale from
  // the current mode. A virtual size of -1 means the configured constants.
  OpenTestScreen(w, h);
  auto r = TRenderer::Create(vw, vh);
  r->SetColorValue(kWhite);
  return r;
}

}  // namespace

TEST(Renderer, CreateTakesVirtualSizeFromConstantsAndScalesToTheMode) {
  auto r = ScreenAndRenderer(640, 480);
  EXPECT_EQ(r->Width, 320);
  EXPECT_EQ(r->Height, 240);
  EXPECT_EQ(r->ScaleX, 2.0f);
  EXPECT_EQ(r->ScaleY, 2.0f);
  EXPECT_NE(r->FontDEF, nullptr);
  EXPECT_NE(r->FontMENU, nullptr);
  EXPECT_NE(r->FontMENUTITLE, nullptr);
  EXPECT_EQ(GetImageFont(), r->FontDEF);
  EXPECT_EQ(GetDefaultImageFlags(), 0);

  auto same = ScreenAndRenderer(800, 600, 800, 600);
  EXPECT_EQ(same->ScaleX, 1.0f);
  EXPECT_EQ(same->ScaleY, 1.0f);
}

TEST(Renderer, ScalesPositionsAndLetTheLayerScaleSizes) {
  auto r = ScreenAndRenderer(640, 480);
  // Position 10 becomes 20 and size 5 becomes 10 pixels, so the last one is 20 + 10 - 1 = 29.
  r->DrawRec(10, 10, 5, 5);
  EXPECT_EQ(BoxOf(kWhite), (TBox{20, 20, 29, 29}));
  ClearScreen();
  r->DrawDot(3, 4);
  EXPECT_EQ(BoxOf(kWhite), (TBox{6, 8, 7, 9}));
  ClearScreen();
  r->DrawOvl(100, 50, 20, 10);
  EXPECT_EQ(BoxOf(kWhite), (TBox{200, 100, 239, 119}));
}

TEST(Renderer, DrawLinMapsEachEndToTheLastPixelOfItsScaledCell) {
  auto r = ScreenAndRenderer(640, 480);
  r->DrawLin(0, 0, 0, 0, true);
  // Virtual pixel 0 covers screen pixels 0 and 1, and the line end sits on the second of them.
  EXPECT_EQ(ScreenRGB(1, 1), kWhite);
  EXPECT_NE(ScreenRGB(0, 0), kWhite);
  ClearScreen();
  r->DrawLin(5, 10, 20, 10, true);
  EXPECT_EQ(BoxOf(kWhite), (TBox{11, 21, 41, 21}));  // (c + 1) * 2 - 1

  auto one = ScreenAndRenderer(320, 240);
  // At scale 1 the same rule, (c + 1) * 1 - 1, gives back c.
  one->DrawLin(5, 10, 20, 10, true);
  EXPECT_EQ(BoxOf(kWhite), (TBox{5, 10, 20, 10}));
}

TEST(Renderer, DrawImgScalesThePositionAndUnscaledDoesNot) {
  auto r = ScreenAndRenderer(640, 480);
  auto px = CreatePixmap(4, 4);
  ClearPixmap(px, 0xFFFFFFFF);
  auto pic = LoadImage(px, 0);
  r->DrawImg(pic, 10, 20, 0);
  EXPECT_EQ(BoxOf(kWhite), (TBox{20, 40, 27, 47}));
  ClearScreen();
  r->DrawImgUnscaled(pic, 10, 20, 0);
  EXPECT_EQ(BoxOf(kWhite), (TBox{10, 20, 13, 23}));
  float sx = 0, sy = 0;
  // Drawing unscaled must restore the scale afterwards, or everything drawn later would come out
  // at half size.
  GetScale(sx, sy);
  EXPECT_EQ(sx, 2.0f);
  EXPECT_EQ(sy, 2.0f);
}

TEST(Renderer, TileImgCoversTheScreenFromTheRemainderOrigin) {
  // Each pixel of the 64 x 32 tile holds its own position, so every screen pixel
  // tells which tile pixel landed on it.
  auto px = CreatePixmap(64, 32);
  // Red holds x * 4 (at most 252) and green y * 8 (at most 248), so both fit a byte and no two
  // tile pixels share a colour.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) px->WritePixel(x, y, 0xFF000000u | (x * 4u) << 16 | (y * 8u) << 8);
  struct Case {
    float X, Y;
  };
  for (Case c : {Case{-10, 5}, Case{10, -7}, Case{-70.5f, 33}, Case{200, 100}}) {
    auto r = ScreenAndRenderer(640, 480);
    auto pic = LoadImage(px, 0);
    r->TileImg(pic, c.X, c.Y, 0);
    // fmod keeps the sign and the cast cuts towards zero: -70.5 gives -6.5 and then -6, while 200
    // gives 8.
    const int x0 = static_cast<int>(std::fmod(c.X, 64.0f)), y0 = static_cast<int>(std::fmod(c.Y, 32.0f));
    // The samples take in the screen edges, both halves of a doubled pixel and the seam at origin
    // 10, where 19 shows tile column 63 and 20 shows column 0.
    for (int sy : {0, 1, 17, 240, 478, 479})
      for (int sx : {0, 1, 19, 20, 21, 320, 638, 639}) {
        // In C++ the remainder of a negative number is negative, so 64 is added before a second
        // modulo: for sx 0 and x0 10, -10 becomes 54.
        const int tx = (((sx / 2 - x0) % 64) + 64) % 64, ty = (((sy / 2 - y0) % 32) + 32) % 32;
        ASSERT_EQ(ScreenRGB(sx, sy), (tx * 4u) << 16 | (ty * 8u) << 8)
            << "origin " << c.X << "," << c.Y << " at " << sx << "," << sy;
      }
  }
}

TEST(Renderer, ViewportClipsInScaledPixelsWithoutMovingTheDrawing) {
  auto r = ScreenAndRenderer(640, 480);
  r->SetViewPrt(10, 20, 30, 40);
  int x, y, w, h;
  GetViewport(x, y, w, h);
  // TBox serves here as four plain numbers to compare; these are x, y, width and height, not
  // corners.
  EXPECT_EQ((TBox{x, y, w, h}), (TBox{20, 40, 60, 80}));
  r->DrawRec(0, 0, 320, 240);
  EXPECT_EQ(BoxOf(kWhite), (TBox{20, 40, 79, 119}));
  ClearScreen();
  // 15 becomes 30 as it would without a viewport; the viewport's origin is not added.
  r->DrawRec(15, 25, 1, 1);
  EXPECT_EQ(BoxOf(kWhite), (TBox{30, 50, 31, 51}));
}

TEST(Renderer, ColoursByValueAndByPalette) {
  auto r = ScreenAndRenderer(640, 480);
  r->SetColorValue(0xA85400);
  int cr, cg, cb;
  GetColor(cr, cg, cb);
  EXPECT_EQ((TBox{cr, cg, cb, 0}), (TBox{0xA8, 0x54, 0x00, 0}));
  EXPECT_EQ(r->GetColorValue(), 0xA85400);
  r->SetColorValue(0x7F123456);  // bits above 23 are ignored
  EXPECT_EQ(r->GetColorValue(), 0x123456);
  EXPECT_EQ(r->PaletteColor(15), 0xFCFCFC);
  EXPECT_EQ(r->PaletteColor(6), 0xA85400);
  // The palette has indexes 0 to 15; those outside give 0.
  EXPECT_EQ(r->PaletteColor(16), 0);
  EXPECT_EQ(r->PaletteColor(-1), 0);
  r->SetColor16(9);
  EXPECT_EQ(r->GetColorValue(), 0x5454FC);
  r->SetClsColor16(4);
  EXPECT_EQ(r->GetClsColorValue(), 0xA80000);
  // The clear colour shows when the screen is next cleared, and the last pixel proves that the
  // whole area was filled.
  ClearScreen();
  EXPECT_EQ(ScreenRGB(639, 479), 0xA80000u);
}

TEST(Renderer, MousePositionInVirtualPixels) {
  OpenTestScreen(640, 480, "mouse 101 57\n");
  auto r = TRenderer::Create(-1, -1);
  // 101 / 2 and 57 / 2 are cut down to whole virtual pixels, 50 and 28.
  EXPECT_EQ(r->GetMouseX(), 50);
  EXPECT_EQ(r->GetMouseY(), 28);
}

TEST(Renderer, AFontThatDoesNotLoadFallsBackToTheEmbeddedOneSilently) {
  auto r = ScreenAndRenderer(640, 480);
  auto before = r->FontDEF;
  SetImageFont(before);
  // Text width identifies the font: the same width after the failed loads means the fallback is
  // the font the renderer started with.
  const int width = TextWidth("Fallback");
  r->LoadBasicFont("Data/Fonts/missing.ttf");
  r->LoadMenuFont("");
  r->LoadMenuTitleFont("Data/Fonts/missing.ttf");
  ASSERT_NE(r->FontDEF, nullptr);
  ASSERT_NE(r->FontMENU, nullptr);
  ASSERT_NE(r->FontMENUTITLE, nullptr);
  EXPECT_EQ(GetImageFont(), before);  // the current font is left alone
  // Loading changes the renderer's field but not the current font, so the new one has to be
  // selected before it is measured.
  SetImageFont(r->FontDEF);
  EXPECT_EQ(TextWidth("Fallback"), width);
  // A font that loads replaces the field (the bold serif title font is wider).
  r->LoadBasicFont("incbin::incbin/MenuTitle.ttf");
  SetImageFont(r->FontDEF);
  EXPECT_GT(TextWidth("Fallback"), width);
}
