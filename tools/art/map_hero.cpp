// The hero on the world map: a small figure seen from above in eight directions.
#include <cmath>

#include "tools/art/context.h"

namespace art {

namespace {

// fx, fy: the way the figure looks (fy 1 is toward the viewer); step 0 stands, 1 and 2 stride.
Canvas MapFigure(int fx, int fy, int step) {
  Canvas c(16, 16);
  bool side = fy == 0;
  // Feet: they part along the way the figure walks.
  int spread = step == 0 ? 0 : (step == 1 ? 1 : -1);
  if (side) {
    c.Rect(5 + spread * fx, 13, 2, 2, 6);
    c.Rect(9 - spread * fx, 13, 2, 2, 6);
  } else {
    c.Rect(5, 13 + (spread > 0 ? 0 : spread < 0 ? 1 : 0), 2, 2 - (spread < 0), 6);
    c.Rect(9, 13 + (spread < 0 ? 0 : spread > 0 ? 1 : 0), 2, 2 - (spread > 0), 6);
  }
  c.Ellipse(8, 11, 3.6, 2.4, 12);
  c.Rect(4 + (step == 1 ? 0 : 0), 10, 1, 2, 15);
  c.Rect(11, 10, 1, 2, 15);
  double hx = 8, hy = 6;
  double len = std::hypot(fx, fy);
  double ux = len > 0 ? fx / len : 0, uy = len > 0 ? fy / len : 1;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = x + 0.5 - hx, dy = y + 0.5 - hy;
      if (dx * dx + dy * dy > 4.3 * 4.3) continue;
      bool face = fy >= 0 && dx * ux + dy * uy > 0.8 && dy > -1.2;
      c.Set(x, y, face ? 15 : 14);
    }
  // The visor and the eyes show the way it looks.
  if (fy >= 0) {
    int ex = static_cast<int>(std::floor(hx + ux * 2.2)),
        ey = static_cast<int>(std::floor(hy + 0.6 + uy * 1.2));
    if (side) {
      c.Set(ex, ey, 0);
      c.Set(static_cast<int>(hx + ux * 4.6), static_cast<int>(hy - 0.5), 6);
      c.Set(static_cast<int>(hx + ux * 5.4), static_cast<int>(hy - 0.5), 6);
    } else {
      c.Set(ex - 1 + (fx > 0), ey, 0);
      c.Set(ex + 1 + (fx > 0) - (fx < 0) * 0, ey, 0);
      c.Rect(static_cast<int>(hx) - 2 + fx, static_cast<int>(hy) - 1, 4, 1, 6);
    }
  } else {
    c.Rect(static_cast<int>(hx) - 1 + fx, 2, 2, 7, 4);  // helmet stripe seen from behind
  }
  c.Outline(0);
  return c;
}

}  // namespace

void DrawMapHero(Context& cx) {
  // Sheet rows: right, left, up, down, down-right, down-left, up-left, up-right (and a spare row).
  const int dirs[9][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {0, 1}};
  Strip s(16, 16, 27, 3);
  for (int row = 0; row < 9; ++row)
    for (int step = 0; step < 3; ++step) s.Put(row * 3 + step, MapFigure(dirs[row][0], dirs[row][1], step));
  cx.Save("Data/Graphics/Actors/MapZolt.png", s);
}

}  // namespace art
