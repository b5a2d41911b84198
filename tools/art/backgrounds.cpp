// The levels' parallax backgrounds. The renderer tiles them, so every one
// repeats seamlessly from its right edge to its left edge.
#include <cmath>

#include "tools/art/context.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kW = 320, kH = 240;

// A smooth periodic height: the sum of a few waves that fit the width whole.
double Ridge(int x, double base, double a1, int k1, double a2, int k2, double phase) {
  // k1 and k2 are whole numbers, so each wave ends the width where it began and column 320 would
  // have the height of column 0.
  double t = 2 * kPi * x / kW;
  return base + a1 * std::sin(k1 * t + phase) + a2 * std::sin(k2 * t + phase * 2.3);
}

// Two colours mixed by an ordered dither; f runs from 0 (all a) to 1 (all b).
int Dither(int x, int y, double f, int a, int b) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The half step keeps the ends pure: f 0 never passes the threshold 0, and f 1 passes even 15.
  // At f 0.5 the thresholds 0 to 7 pass, so 8 of 16 pixels take b. x and y must not be negative,
  // as they index the table.
  return (f * 16 > bayer[y % 4][x % 4] + 0.5) ? b : a;
}

// Scatters the details without a random generator: the same number gives the same result, so each
// run draws the same picture. The unsigned products simply wrap.
unsigned Hash(unsigned x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

Canvas Glade() {
  Canvas c(kW, kH);
  // The mix reaches 1 at row 150, and below that the sky is all colour 9 until the hills cover it.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) c.Set(x, y, Dither(x, y, y / 150.0, 1, 9));
  // Clouds.
  for (int i = 0; i < 5; ++i) {
    double cx = i * 64 + 20, cy = 30 + (i % 3) * 18;
    for (int k = -1; k <= 1; ++k) {
      double px = std::fmod(cx + k * kW, kW + 0.0);
      c.Ellipse(px, cy, 22, 7, 15);
      c.Ellipse(px - 10, cy - 4, 10, 6, 15);
      c.Ellipse(px + 8, cy - 5, 12, 7, 15);
      c.Ellipse(px, cy + 4, 20, 3, 7);
    }
  }
  for (int x = 0; x < kW; ++x) {
    int far = static_cast<int>(Ridge(x, 150, 18, 2, 8, 5, 0.4));
    int near = static_cast<int>(Ridge(x, 185, 14, 3, 6, 7, 1.7));
    // The far hills go first, so the near ones, painted after them, cover them wherever the two
    // overlap.
    for (int y = far; y < kH; ++y) c.Set(x, y, y == far ? 10 : Dither(x, y, (y - far) / 40.0, 3, 2));
    for (int y = near; y < kH; ++y) c.Set(x, y, y == near ? 10 : Dither(x, y, (y - near) / 30.0, 2, 2));
    // Tree tops along the near hills.
    if (Hash(x / 9) % 3 == 0) {
      int tx = (x / 9) * 9 + 4;
      c.Disc(tx, near - 4, 5, 2);
      c.Disc(tx - 1, near - 6, 2, 10);
    }
  }
  return c;
}

Canvas Caverns() {
  Canvas c(kW, kH, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The wave stays between 0 and 1 and fits the width three times. The factor 0.6 in the next
      // step keeps colour 8 to at most 10 of every 16 pixels.
      double shade = 0.5 + 0.5 * std::sin(2 * kPi * x / kW * 3 + y * 0.05) * std::cos(y * 0.09);
      c.Set(x, y, Dither(x, y, shade * 0.6, 0, 8));
    }
  // Stalactites from the ceiling, stalagmites from the floor.
  for (int i = 0; i < 16; ++i) {
    double x = i * 20 + (Hash(i) % 10);
    // Lengths run from 20 to 64 pixels. The narrower triangle is drawn second, as a lighter streak
    // on the first.
    double len = 20 + Hash(i * 7) % 45;
    c.Poly({{x - 7, 0}, {x + 7, 0}, {x, len}}, 8);
    c.Poly({{x - 4, 0}, {x + 1, 0}, {x - 1, len * 0.8}}, 7);
    double hx = i * 20 + 10, hl = 15 + Hash(i * 13) % 35;
    c.Poly({{hx - 8, kH}, {hx + 8, kH}, {hx, kH - hl}}, 8);
    c.Poly({{hx - 4, kH}, {hx, kH}, {hx - 1, kH - hl * 0.8}}, 7);
  }
  // Glowing crystals.
  for (int i = 0; i < 12; ++i) {
    // x runs from 13 to at most 306, so a crystal, which reaches 6 pixels to the right, never
    // crosses the picture's edge.
    int x = 13 + i * 26 + static_cast<int>(Hash(i * 3) % 8), y = 60 + static_cast<int>(Hash(i * 5) % 120);
    int col = i % 3 == 0 ? 13 : i % 3 == 1 ? 11 : 10;
    c.Poly({{x - 3.0, y + 4.0}, {x + 0.0, y - 6.0}, {x + 3.0, y + 4.0}}, col);
    c.Poly({{x + 2.0, y + 4.0}, {x + 5.0, y - 2.0}, {x + 6.0, y + 4.0}}, col == 13 ? 5 : col == 11 ? 3 : 2);
    c.Set(x, y - 3, 15);
  }
  return c;
}

Canvas Keep() {
  Canvas c(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) c.Set(x, y, Dither(x, y, y / 240.0, 0, 1));
  for (int i = 0; i < 90; ++i) {
    int x = static_cast<int>(Hash(i * 11 + 1) % kW), y = static_cast<int>(Hash(i * 17 + 3) % 150);
    c.Set(x, y, i % 5 ? 7 : 15);
  }
  c.Disc(250, 40, 14, 14);
  c.Disc(244, 36, 11, Dither(0, 0, 0, 1, 1));
  // Towers and a wall of bricks, repeating every 160 pixels.
  for (int rep = 0; rep < 2; ++rep) {
    int ox = rep * 160;
    c.Rect(ox + 20, 90, 40, 150, 8);
    c.Rect(ox + 110, 110, 30, 130, 8);
    for (int k = 0; k < 5; ++k) {
      c.Rect(ox + 20 + k * 9, 84, 5, 6, 8);
      // The narrow tower is 30 pixels wide. Its fourth block ends at 3 * 8 + 5 = 29, and a fifth
      // would stand in the air.
      if (k < 4) c.Rect(ox + 110 + k * 8, 104, 5, 6, 8);
    }
    c.Rect(ox + 36, 120, 6, 10, 14);
    c.Rect(ox + 122, 140, 5, 8, 14);
  }
  for (int y = 170; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // Bricks are 16 by 8, and odd rows shift by half a brick. Row y 178 starts row 1 with off 8,
      // so its upright joints fall at x 8, 24 and so on.
      int row = (y - 170) / 8, off = (row % 2) * 8;
      bool mortar = (y - 170) % 8 == 0 || (x + off) % 16 == 0;
      c.Set(x, y, mortar ? 0 : ((x + off) / 16 + row) % 3 == 0 ? 7 : 8);
    }
  return c;
}

}  // namespace

// A picture that cannot be written clears Ok in the context, and the remaining ones are still
// drawn.
void DrawBackgrounds(Context& cx) {
  cx.Save("Data/Graphics/Backgrounds/glade.png", Glade());
  cx.Save("Data/Graphics/Backgrounds/caverns.png", Caverns());
  cx.Save("Data/Graphics/Backgrounds/keep.png", Keep());
}

}  // namespace art
