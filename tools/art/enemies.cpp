// The enemies: the slug and its puddles, the wubblets, the wubb and its
// warden, the grumpcap and the sitting snerk. Every walker is drawn facing
// right; the left-facing half of its strip is the mirror image.
#include <cmath>

#include "tools/art/context.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Colours {
  int Body, Shade, Light;
};

// A wubblet in a cell of 24 x 24 pixels times s; frame 0-3 walk, -1 stunned.
Canvas Wubblet(int s, Colours col, int frame, bool teeth, bool armour) {
  int size = 24 * s + (armour ? 16 : 0);
  Canvas c(size, size);
  double ox = armour ? 8 : 0, oy = armour ? 16 : 0;
  auto X = [&](double v) { return ox + v * s; };
  auto Y = [&](double v) { return oy + v * s; };
  bool stunned = frame < 0;
  double bounce = stunned ? 0 : (frame % 2 == 1 ? 1 : 0);
  double phase = stunned ? 0 : frame * kPi / 2;
  if (stunned) {
    // On its back, feet in the air.
    c.Ellipse(X(7), Y(12.5), 1.8 * s, 2.4 * s, col.Shade);
    c.Ellipse(X(16), Y(12.5), 1.8 * s, 2.4 * s, col.Shade);
    c.Ellipse(X(11.5), Y(18), 9 * s, 5.5 * s, col.Body);
    c.Ellipse(X(11.5), Y(19.5), 6 * s, 2.5 * s, col.Light);
    for (int e = 0; e < 2; ++e) {
      double ex = X(8 + e * 7), ey = Y(16);
      c.Stroke(ex - 1.5 * s, ey - 1.5 * s, ex + 1.5 * s, ey + 1.5 * s, 0.5 * s, 0);
      c.Stroke(ex - 1.5 * s, ey + 1.5 * s, ex + 1.5 * s, ey - 1.5 * s, 0.5 * s, 0);
    }
  } else {
    // Feet, the far one darker.
    double f1 = std::sin(phase) * 2.0, f2 = -f1;
    c.Ellipse(X(8 + f2), Y(21.8 - std::max(0.0, -f2) * 0.6), 2.6 * s, 1.6 * s, col.Shade);
    // Antenna with a knob.
    c.Stroke(X(11), Y(8 + bounce), X(13 + bounce * 0.5), Y(2.5 + bounce), 0.5 * s, col.Shade);
    c.Disc(X(13.5 + bounce * 0.5), Y(2.5 + bounce), 1.5 * s, col.Light);
    c.Ellipse(X(11.5), Y(13.5 + bounce), 8.2 * s, 7.6 * s, col.Body);
    c.Ellipse(X(9.5), Y(16.5 + bounce), 5 * s, 3.5 * s, col.Light);
    c.Ellipse(X(14 + f1), Y(21.8 - std::max(0.0, -f1) * 0.6), 2.8 * s, 1.7 * s, col.Body);
    // One big eye looking ahead.
    c.Disc(X(15.5), Y(11 + bounce), 3.2 * s, 15);
    c.Disc(X(16.8), Y(11.3 + bounce), 1.5 * s, 0);
    if (teeth) {
      // Angry brow and a mouth full of teeth: this one bites.
      c.Stroke(X(12), Y(6.8 + bounce), X(19), Y(8.8 + bounce), 0.6 * s, 0);
      c.Rect(static_cast<int>(X(12)), static_cast<int>(Y(16 + bounce)), 7 * s, 3 * s, 0);
      for (int t = 0; t < 3; ++t)
        c.Rect(static_cast<int>(X(12.5 + t * 2.2)), static_cast<int>(Y(16 + bounce)), s, s + 1, 15);
    } else {
      c.Stroke(X(14), Y(17 + bounce), X(18), Y(16 + bounce), 0.4 * s, 0);
    }
  }
  if (armour) {
    // Helmet with a spike, and a shield plate on the chest.
    double b = stunned ? 0 : bounce;
    double hy = stunned ? Y(13) : Y(7 + b);
    c.Ellipse(X(11.5), hy, 8.6 * s, 4.2 * s, 7);
    c.Rect(static_cast<int>(X(3)), static_cast<int>(hy), static_cast<int>(17.4 * s), 2 * s, 8);
    c.Poly({{X(10), hy - 3.5 * s}, {X(11.5), hy - 8.5 * s}, {X(13), hy - 3.5 * s}}, 15);
    if (!stunned) {
      c.Rect(static_cast<int>(X(4)), static_cast<int>(Y(13 + b)), 5 * s, 6 * s, 8);
      c.Rect(static_cast<int>(X(4)) + 1, static_cast<int>(Y(13 + b)) + 1, 5 * s - 2, 6 * s - 2, 7);
    }
  }
  c.Outline(0);
  return c;
}

// The slug: 0 and 1 crawl, 2 leaves a puddle, 3 stunned.
Canvas Slug(int frame) {
  Canvas c(24, 24);
  int body = 6, shade = 14, spot = 2;
  if (frame == 3) {
    c.Ellipse(11.5, 21, 10, 2.5, body);
    c.Ellipse(11.5, 20.5, 7, 1.2, shade);
    c.Stroke(19, 20, 22, 17, 0.5, body);
    c.Stroke(17, 20, 19, 16.5, 0.5, body);
    for (int e = 0; e < 2; ++e) {
      int ex = 22 - e * 3, ey = 16 + e * 0;
      c.Set(ex - 1, ey - 1, 0);
      c.Set(ex + 1, ey + 1, 0);
      c.Set(ex, ey, 0);
      c.Set(ex + 1, ey - 1, 0);
      c.Set(ex - 1, ey + 1, 0);
    }
    c.Outline(0);
    return c;
  }
  // Crawling stretches the body (frame 0) and bunches it up (frame 1).
  double len = frame == 1 ? 14 : 17, hump = frame == 1 ? 5.5 : 4.2, lift = frame == 2 ? 1.5 : 0;
  double head = 19.5, tail = head - len;
  double hy = 23 - hump - 3.6 - lift;                                        // centre of the head
  c.Ellipse((tail + head) / 2, 20.8 - lift * 0.5, len / 2 + 1, 2.2, shade);  // the foot
  c.Ellipse((tail + head) / 2 - 1, 23 - hump * 0.55 - lift, len / 2, hump * 0.6 + 0.6, body);
  c.Ellipse(tail + 2.5, 21.3 - lift * 0.3, 3, 1.5, body);
  c.Disc(head - 1, hy + 1, 3.8, body);
  c.Disc(head - 8, 23 - hump - 0.3 - lift, 1.1, spot);
  c.Disc(head - 12, 22 - hump * 0.7 - lift, 0.9, spot);
  // Eye stalks on the head, the far one darker.
  c.Stroke(head - 2.5, hy - 2, head - 2, hy - 6, 0.5, shade);
  c.Disc(head - 2, hy - 6.5, 1.2, 15);
  c.Set(static_cast<int>(head - 1.5), static_cast<int>(hy - 6.5), 0);
  c.Stroke(head, hy - 2, head + 1.5, hy - 7, 0.55, body);
  c.Disc(head + 1.7, hy - 7.5, 1.5, 15);
  c.Set(static_cast<int>(head + 2.5), static_cast<int>(hy - 7.5), 0);
  c.Rect(static_cast<int>(head) + 1, static_cast<int>(hy) + 2, 2, 1, 0);
  if (frame == 2) {
    c.Ellipse(tail + 2, 23, 3, 1, 10);
    c.Disc(tail + 1, 23.2, 0.8, 10);
  }
  c.Outline(0);
  return c;
}

Canvas SlugPoo(int frame) {
  Canvas c(16, 7);
  if (frame == 0) {
    c.Ellipse(8, 4.5, 7, 2.3, 10);
    c.Ellipse(6, 3.5, 2.2, 0.9, 15);
    c.Disc(12, 2, 1.2, 10);
    c.Set(9, 5, 2);
  } else {
    c.Ellipse(8, 5, 5.5, 1.6, 2);
    c.Set(6, 4, 10);
    c.Set(10, 5, 10);
  }
  c.Outline(0);
  return c;
}

// The grumpcap: an angry toadstool that bounces; frame 1 blinks.
Canvas Grumpcap(int frame) {
  Canvas c(32, 32);
  c.Ellipse(11, 30, 3, 1.5, 8);
  c.Ellipse(20, 30, 3, 1.5, 8);
  c.Poly({{8.5, 29.5}, {23.5, 29.5}, {22, 15}, {9, 15}}, 15);
  c.Rect(9, 27, 14, 2, 7);
  // The cap: a dome with a flat rim and white spots.
  Canvas cap(32, 32);
  cap.Ellipse(15.5, 13, 15, 11.5, 4);
  cap.Rect(0, 16, 32, 16, kClear);
  cap.Ellipse(12, 6, 6, 2.5, 12);
  cap.Disc(6, 11, 2.2, 15);
  cap.Disc(16, 5, 2.0, 15);
  cap.Disc(25, 10, 2.5, 15);
  cap.Disc(12, 12.5, 1.3, 15);
  cap.Rect(1, 15, 30, 1, 12);
  cap.Outline(0);
  c.Blit(cap, 0, 0);
  // Face on the stem, looking ahead.
  if (frame == 0) {
    c.Rect(15, 20, 2, 3, 0);
    c.Rect(20, 20, 2, 3, 0);
  } else {
    c.Rect(14, 22, 3, 1, 0);
    c.Rect(19, 22, 3, 1, 0);
  }
  c.Line(13, 18, 16, 19, 0);
  c.Line(22, 18, 19, 19, 0);
  c.Line(16, 25, 21, 25, 0);
  c.Set(15, 26, 0);
  c.Set(22, 26, 0);
  c.Outline(0);
  return c;
}

// The sitting snerk: scenery that watches; frame 1 blinks and flicks its tail.
Canvas Snerk(int frame) {
  Canvas c(21, 26);
  int body = 13, shade = 5;
  if (frame == 0)
    c.Stroke(3, 22, 0.5, 17, 0.8, shade);
  else
    c.Stroke(3, 22, 1, 14, 0.8, shade);
  c.Poly({{3, 6}, {6, 0.5}, {8, 7}}, body);
  c.Poly({{13, 7}, {15, 0.5}, {18, 6}}, body);
  c.Ellipse(10.5, 16.5, 8, 8.5, body);
  c.Ellipse(10.5, 19, 5, 5, 15);
  c.Ellipse(10.5, 19, 4, 4.2, 7);
  c.Ellipse(6, 24.3, 3, 1.5, shade);
  c.Ellipse(15, 24.3, 3, 1.5, shade);
  if (frame == 0) {
    c.Disc(7, 11, 2.6, 15);
    c.Disc(14, 11, 2.6, 15);
    c.Rect(7, 11, 2, 2, 0);
    c.Rect(13, 11, 2, 2, 0);
  } else {
    c.Rect(5, 11, 5, 1, 0);
    c.Rect(12, 11, 5, 1, 0);
  }
  c.Poly({{9, 14}, {12, 14}, {10.5, 16}}, 14);
  c.Outline(0);
  return c;
}

std::vector<Canvas> Walker(int s, Colours col, bool teeth, bool armour, int anims, int stunnedFrame) {
  std::vector<Canvas> v;
  for (int i = 0; i < anims; ++i) v.push_back(Wubblet(s, col, i == stunnedFrame ? -1 : i % 4, teeth, armour));
  return v;
}

}  // namespace

void DrawEnemies(Context& cx) {
  const std::string dir = "Data/Graphics/Actors/";
  std::vector<Canvas> slug;
  for (int i = 0; i < 4; ++i) slug.push_back(Slug(i));
  cx.Save(dir + "slug.png", BothWays(slug));
  Strip poo(16, 7, 2);
  poo.Put(0, SlugPoo(0));
  poo.Put(1, SlugPoo(1));
  cx.Save(dir + "slug_poo.png", poo);

  const std::pair<const char*, Colours> wubblets[] = {{"wubblet_green.png", {2, 2, 10}},
                                                      {"wubblet_red.png", {12, 4, 14}},
                                                      {"wubblet_yellow.png", {14, 6, 15}},
                                                      {"wubblet_blue.png", {9, 1, 11}}};
  for (const auto& [name, col] : wubblets) cx.Save(dir + name, BothWays(Walker(1, col, false, false, 5, 4)));
  cx.Save(dir + "wubb.png", BothWays(Walker(2, {5, 5, 13}, true, false, 5, 4)));
  cx.Save(dir + "wubbwarden.png", BothWays(Walker(2, {3, 3, 11}, true, true, 8, 7), 8));

  std::vector<Canvas> cap = {Grumpcap(0), Grumpcap(1)};
  cx.Save(dir + "Grumpcap.png", BothWays(cap));
  Strip snerk(21, 26, 2);
  snerk.Put(0, Snerk(0));
  snerk.Put(1, Snerk(1));
  cx.Save(dir + "snerk_sitting.png", snerk);
}

}  // namespace art
