// The back buffer keeps its content across presents; grabs read it.
#include "platform/system.h"
#include "platform/testing.h"
#include "tests/support/screen_fixture.h"

using Grabs = TScreenTest;

// The rectangle covers x 3 to 7, so the pixel at 8 is the first one outside it. Both arguments of
// PresentFrame are tried, and the whole pixel data must stay equal.
TEST_F(Grabs, BackBufferSurvivesPresent) {
  SetColor(0, 255, 0);
  DrawRect(3, 4, 5, 6);
  auto before = GrabScreenToPixmap(0, 0, kWidth, kHeight);
  PresentFrame(-1);
  PresentFrame(0);
  auto after = GrabScreenToPixmap(0, 0, kWidth, kHeight);
  ASSERT_EQ(before->Pixels, after->Pixels);
  EXPECT_EQ(after->ReadPixel(3, 4), 0xFF00FF00u);
  EXPECT_EQ(after->ReadPixel(8, 4), 0xFF000000u);
}

TEST_F(Grabs, PixmapGrabIsOpaqueAndBlackOutsideTheScreen) {
  SetColor(255, 0, 0);
  DrawRect(0, 0, 2, 2);
  // The grab starts one pixel above and left of the screen, so pixmap (1, 1) is screen (0, 0).
  // Pixmap (0, 0) lies outside and comes back as opaque black.
  auto p = GrabScreenToPixmap(-1, -1, 3, 3);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Width, 3);
  EXPECT_EQ(p->Format, PF_RGBA8888);
  EXPECT_EQ(p->ReadPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(p->ReadPixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(p->ReadPixel(2, 2), 0xFFFF0000u);
}

TEST_F(Grabs, ImageGrabDrawsBackWhereItWasTaken) {
  SetColor(0, 0, 255);
  DrawRect(10, 10, 4, 4);
  auto img = CreateImage(kWidth, kHeight, 1);
  GrabScreenToImage(img, 0, 0);
  // Presenting and clearing remove the blue square, so what shows after DrawImage can come from
  // the grab alone.
  PresentFrame(-1);
  ClearScreen();
  EXPECT_EQ(ScreenRGB(10, 10), 0u);
  DrawImage(img, 0, 0);
  EXPECT_TRUE(Filled(10, 10, 4, 4, 0x0000FF));
  EXPECT_EQ(ScreenRGB(14, 10), 0u);
  // A grab is opaque: its black parts cover what lies below in mask mode.
  SetColor(255, 255, 255);
  DrawRect(0, 0, kWidth, kHeight);
  SetColor(255, 255, 255);
  DrawImage(img, 0, 0);
  EXPECT_EQ(ScreenRGB(0, 0), 0u);
}

// A period is 1000 / rate in whole milliseconds: 16 at 60 Hz and 20 at 50 Hz, so two presents in
// the second mode make 40.
TEST_F(Grabs, PresentAdvancesTheVirtualClockByOnePeriodOfTheMode) {
  int start = MillisecsNow();
  PresentFrame(-1);
  EXPECT_EQ(MillisecsNow() - start, 16);
  ASSERT_TRUE(OpenGraphics(64, 48, 0, 50));
  EXPECT_EQ(TranscriptLines().back(), "mode 64 48 0 50");
  start = MillisecsNow();
  PresentFrame(0);
  PresentFrame(-1);
  EXPECT_EQ(MillisecsNow() - start, 40);
}
