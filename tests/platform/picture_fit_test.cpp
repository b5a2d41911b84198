// Where a mode's picture shows on a screen of another size, and how mouse
// positions there map back to the mode's pixels.
#include <gtest/gtest.h>

#include "platform/picture_fit.h"

TEST(PictureFit, AspectKeptAndCentred) {
  struct TCase {
    int OutW, OutH, W, H;
    SDL_Rect Want;
  } cases[] = {
      {640, 480, 640, 480, {0, 0, 640, 480}},        // the same size: all of it
      {1024, 768, 640, 480, {0, 0, 1024, 768}},      // same aspect, scaled up
      {1920, 1080, 640, 480, {240, 0, 1440, 1080}},  // wide screen: bars at the sides
      {1280, 1024, 640, 480, {0, 32, 1280, 960}},    // taller screen: bars top and bottom
      {800, 600, 1280, 960, {0, 0, 800, 600}},       // scaled down
      {1366, 768, 640, 480, {171, 0, 1024, 768}},    // odd bar width
  };
  for (const TCase& c : cases) {
    SDL_Rect r = FitPicture(c.OutW, c.OutH, c.W, c.H);
    EXPECT_EQ(r.x, c.Want.x) << c.OutW << "x" << c.OutH;
    EXPECT_EQ(r.y, c.Want.y) << c.OutW << "x" << c.OutH;
    EXPECT_EQ(r.w, c.Want.w) << c.OutW << "x" << c.OutH;
    EXPECT_EQ(r.h, c.Want.h) << c.OutW << "x" << c.OutH;
  }
}

TEST(PictureFit, MousePositionsMapBackToTheModesPixels) {
  const SDL_Rect shown = FitPicture(1920, 1080, 640, 480);  // {240, 0, 1440, 1080}
  struct TCase {
    int X, Y, WantX, WantY;
  } cases[] = {
      {240, 0, 0, 0},         // the picture's top-left corner
      {1679, 1079, 639, 479}, // its last pixel
      {960, 540, 320, 240},   // the centre
      {100, 500, 0, 222},     // on the left bar: held at the picture's edge
      {1900, -5, 639, 0},     // right bar, above the screen
  };
  for (const TCase& c : cases) {
    SDL_Point p = OutputToPicture(c.X, c.Y, shown, 640, 480);
    EXPECT_EQ(p.x, c.WantX) << c.X << "," << c.Y;
    EXPECT_EQ(p.y, c.WantY) << c.X << "," << c.Y;
  }
}
