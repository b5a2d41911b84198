// Effects: snow, the stars over a stunned enemy, the rising pick-up
// pictures, the drop splash, the completion flag and the hero's shot.
#include <cmath>

#include "tools/art/context.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Ten corners, 36 degrees apart, alternate between the full radius and 0.45 of it, which gives
// five points. The first lies at -90 degrees, straight up because y grows downward.
void Star(Canvas& c, double x, double y, double r, int col) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
    pts.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr});
  }
  c.Poly(pts, col);
}

Canvas Stars(int frame) {
  Canvas c(24, 13);
  for (int i = 0; i < 3; ++i) {
    // A frame turns the ring by 40 degrees and the stars stand 120 degrees apart, so their places
    // repeat after three frames. The flat ellipse, 8.5 by 3, makes the ring look tilted.
    double a = frame * 2 * kPi / 9 + i * 2 * kPi / 3;
    double x = 11.5 + std::cos(a) * 8.5, y = 6.5 + std::sin(a) * 3;
    Star(c, x, y, 3.3, i == 1 ? 15 : 14);
  }
  c.Outline(0);
  return c;
}

// A pick-up label: text, or a small picture with text.
Canvas Label(Context& cx, const std::string& text, int col, const Canvas* icon) {
  Canvas c(24, 16);
  TextStyle st;
  st.Color = col;
  // Icon, a gap of one pixel and text are centred as one block; a null icon leaves just the text.
  int w = cx.Width(text, st) + (icon ? icon->Width() + 1 : 0);
  int x = (24 - w) / 2;
  if (icon) {
    // The icon is centred in the eight rows from row 4: the drop, 7 high, starts at row 4, the
    // gem, 5 high, at row 5.
    c.Blit(*icon, x, 4 + (8 - icon->Height()) / 2);
    x += icon->Width() + 1;
  }
  cx.Text(c, x, 5, text, st);
  c.Outline(0);
  return c;
}

Canvas Splash(int frame) {
  Canvas c(16, 16);
  if (frame == 0) {
    c.Ellipse(7.5, 13.5, 4, 1.5, 9);
    c.Disc(7.5, 9, 2, 11);
  } else {
    int spread = frame == 1 ? 3 : 5;
    double h = frame == 1 ? 9 : 12;
    c.Ellipse(7.5, 14, spread + 1.0, 1.2, 9);
    for (int s = -1; s <= 1; s += 2) {
      c.Disc(7.5 + s * spread, h - (frame == 2 ? 2 : 0), 1.3, 11);
      c.Disc(7.5 + s * (spread - 2) * 0.6, h - 4, 1.0, 15);
    }
  }
  c.Outline(1);
  return c;
}

// The flag over a finished level: 0-6 rise up the pole, 7-10 wave.
Canvas Flag(int frame) {
  Canvas c(32, 40);
  c.Rect(3, 36, 5, 4, 8);
  c.Rect(5, 2, 2, 35, 7);
  c.Rect(5, 2, 1, 35, 15);
  c.Disc(5.5, 2, 1.8, 14);
  // The flag climbs four rows a frame, from row 30 in frame 0 to row 6 in frame 6, and waves at
  // row 4.
  double top = frame < 7 ? 30 - frame * 4 : 4;
  for (int x = 7; x < 30; ++x) {
    // The factor (x - 7) / 22 holds the cloth still at the pole and gives the free end the full
    // swing. A quarter turn per frame makes frames 7 to 10 one whole wave, so they can repeat
    // without a jump.
    double wave = frame < 7 ? 0 : std::sin((x - 7) * 0.45 - (frame - 7) * kPi / 2) * 1.6 * (x - 7) / 22.0;
    int y0 = static_cast<int>(std::floor(top + wave));
    for (int y = y0; y < y0 + 14; ++y) c.Set(x, y, (y - y0) < 7 ? 12 : 14);
    c.Set(x, y0 + 6, ((x / 3) % 2) ? 4 : 12);
  }
  c.Outline(0);
  return c;
}

Canvas Shot(int frame) {
  Canvas c(16, 16);
  if (frame < 4) {
    double a = frame * kPi / 4;
    c.Ellipse(8, 9, 5, 2.5, 9);
    c.Ellipse(9, 9, 3.5, 2, 11);
    c.Disc(10, 9, 1.5, 15);
    // The two sparks lie opposite each other and turn by 45 degrees a frame; after four frames
    // they have swapped places, so the flight loops.
    for (int i = 0; i < 2; ++i) {
      double b = a + i * kPi;
      c.Set(static_cast<int>(8 + std::cos(b) * 6), static_cast<int>(9 + std::sin(b) * 4), 15);
    }
    c.Outline(1);
  } else {
    double r = frame == 4 ? 3 : 6;
    for (int i = 0; i < 8; ++i) {
      double b = i * kPi / 4;
      c.Stroke(8 + std::cos(b) * r * 0.4, 9 + std::sin(b) * r * 0.4, 8 + std::cos(b) * r, 9 + std::sin(b) * r,
               0.6, i % 2 ? 14 : 11);
    }
    c.Disc(8, 9, frame == 4 ? 2.5 : 1.5, 15);
  }
  return c;
}

}  // namespace

void DrawEffects(Context& cx) {
  const std::string dir = "Data/Graphics/Actors/";
  Canvas flake(3, 3);
  flake.Set(1, 0, 15);
  flake.Rect(0, 1, 3, 1, 15);
  flake.Set(1, 2, 15);
  cx.Save(dir + "white.png", flake);

  Strip stars(24, 13, 3);
  for (int i = 0; i < 3; ++i) stars.Put(i, Stars(i));
  cx.Save(dir + "stars.png", stars);

  // Pick-up pictures: 100 ... 5000, extra life, extra life for drops, ammunition, key gem.
  Strip pick(24, 16, 10);
  const char* scores[] = {"100", "200", "500", "1000", "2000", "5000"};
  for (int i = 0; i < 6; ++i) pick.Put(i, Label(cx, scores[i], 14, nullptr));
  pick.Put(6, Label(cx, "1UP", 10, nullptr));
  Canvas drop(5, 7);
  drop.Set(2, 0, 11);
  drop.Rect(1, 1, 3, 2, 11);
  drop.Rect(0, 3, 5, 3, 9);
  drop.Rect(1, 6, 3, 1, 9);
  drop.Set(1, 3, 15);
  pick.Put(7, Label(cx, "UP", 11, &drop));
  Canvas rod = cx.Grid("item_blastrod").Sub(2, 2, 12, 12);
  Canvas smallRod(6, 6);
  // Taking every second pixel halves the rod without mixing new colours.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) smallRod.Set(x, y, rod.Get(x * 2, y * 2));
  pick.Put(8, Label(cx, "+8", 11, &smallRod));
  Canvas gem = GemOf(cx.Grid("gem"), 12, 4).Sub(3, 4, 10, 9);
  Canvas smallGem(5, 5);
  // The last pixel read is column 8, row 8, so the piece needs its nine rows.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) smallGem.Set(x, y, gem.Get(x * 2, y * 2));
  pick.Put(9, Label(cx, "KEY", 15, &smallGem));
  cx.Save(dir + "goodies_pickupImages.png", pick);

  Strip splash(16, 16, 3);
  for (int i = 0; i < 3; ++i) splash.Put(i, Splash(i));
  cx.Save(dir + "goodies_pickup_splash.png", splash);

  Strip flag(32, 40, 11);
  for (int i = 0; i < 11; ++i) flag.Put(i, Flag(i));
  cx.Save(dir + "flag.png", flag);

  Strip shot(16, 16, 6);
  for (int i = 0; i < 6; ++i) shot.Put(i, Shot(i));
  cx.Save(dir + "zoltshot.png", shot);
}

}  // namespace art
