/*
 * Turns look strings such as "shape:grass:2" into pixels of one cell. PaintLook splits the string
 * at its colons, and PaintParts picks a painter by the first part and reads the other parts as its
 * arguments. Shape colours the pixels that CollisionSolid reports, so the picture follows the
 * world's own collision tests. Painters lay colours over one another, so the order of their calls
 * decides what stays visible, and pixels they skip keep what the cell held before.
 */
#include "tools/episode/tile_painter.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "world/objects/tile_collision.h"

namespace episode {
namespace {

// Palette indices of the episode's 16 colours.
enum : int {
  // The order gives the numbers, from BLACK 0 to WHITE 15. Socket looks carry such a number in
  // their text ("socket:12:full" is light red), so a changed order recolours them.
  BLACK = 0, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, GREY,
  DARKGREY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, PINK, YELLOW, WHITE
};

constexpr int T = kTileSize;

// The same speckles at every build: a hash of the pixel and a seed.
int Noise(int x, int y, int seed) {
  // Unsigned arithmetic wraps on overflow, which the hash relies on; signed products of this size
  // would be undefined.
  uint32_t v = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
              static_cast<uint32_t>(seed) * 2246822519u;
  v = (v ^ (v >> 13)) * 1274126177u;
  // The result is 0 to 99, so a test like n < 12 picks roughly 12 pixels in 100.
  return static_cast<int>((v ^ (v >> 16)) % 100);
}

// The tiles' own small round dot, fuller than a drawn disc of the same radius.
void Dot(Canvas& c, int cx, int cy, int r, int colour) {
  // The limit is r * r + r instead of r * r: with r = 2 it is 6, so the pixel at (2, 1) with 5 is
  // in and the corner (2, 2) with 8 is out.
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r + r) c.Set(cx + x, cy + y, colour);
}

// Empty parts are kept and the list has at least one entry, even for an empty string, so
// PaintParts may read p[0] unchecked.
std::vector<std::string> Split(const std::string& look) {
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : look) {
    if (ch == ':') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  parts.push_back(cur);
  return parts;
}

// The colour of one pixel, or -2 for an unknown name. The noise seed is the length of the name:
// rock and dirt share one pattern of speckles, and a name of another length would change it.
int Material(const std::string& mat, int x, int y) {
  int n = Noise(x, y, static_cast<int>(mat.size()));
  if (mat == "rock") {
    // Every eighth row is a seam. The upright seams move with each band of 8 rows: x = 10 in rows
    // 0 to 6, x = 5 in rows 8 to 14.
    bool seam = (y % 8 == 7) || ((x + (y / 8) * 5) % 11 == 10);
    if (seam) return BLACK;
    return n < 12 ? GREY : n < 20 ? BLACK : DARKGREY;
  }
  if (mat == "dirt" || mat == "grass") {
    // Grass is dirt with a green top: row 0 is all light, rows 1 to 3 are mixed, and row 4 is
    // green in about half its pixels so that the border looks ragged. The rest falls through to
    // the dirt colours.
    if (mat == "grass" && y < 4) return (y == 0 || n < 30) ? LIGHTGREEN : GREEN;
    if (mat == "grass" && y == 4 && n < 50) return GREEN;
    return n < 10 ? BLACK : n < 18 ? RED : BROWN;
  }
  if (mat == "brick") {
    // Bricks are 8 wide and 4 high with the joint included, and odd rows are shifted by half a
    // brick: joints at x = 7 and 15 in row 0, at x = 3 and 11 in row 1.
    int row = y / 4, off = (row % 2) * 4;
    if (y % 4 == 3 || (x + off) % 8 == 7) return DARKGREY;
    return n < 15 ? LIGHTRED : RED;
  }
  if (mat == "stone") {
    // The same bond as brick at twice the size; the light top and left edges make each block look
    // raised.
    int row = y / 8, off = (row % 2) * 8;
    if (y % 8 == 7 || (x + off) % 16 == 15) return DARKGREY;
    if (y % 8 == 0 || (x + off) % 16 == 0) return WHITE;
    return n < 10 ? DARKGREY : GREY;
  }
  if (mat == "crystal") {
    // Two sets of diagonals, 8 pixels apart, cross to form the facets.
    int d = (x + y) % 8, e = (x - y + 16) % 8;
    if (d == 0 || e == 0) return LIGHTCYAN;
    return n < 20 ? BLUE : CYAN;
  }
  return -2;  // unknown
}

// Fills the solid pixels first and recolours the exposed ones in a second pass, which must come
// last or the material would cover the rim. The caller checks mat beforehand, since an unknown one
// would put -2 into the cell.
void Shape(Canvas& c, const std::string& mat, int type) {
  for (int h = 0; h < T; ++h)
    for (int g = 0; g < T; ++g)
      if (CollisionSolid(type, g, h)) c.Set(g, h, Material(mat, g, h));
  // The exposed edge: grass or a light rim on top of floors, a dark rim under ceilings.
  bool ceiling = type >= 9 && type <= 14;
  for (int g = 0; g < T; ++g)
    for (int h = 0; h < T; ++h) {
      if (!CollisionSolid(type, g, h)) continue;
      // Only a neighbour inside the cell can make a pixel open. One in the top row, or in the
      // bottom row for ceilings, gets no rim, so a cell that is solid throughout has none and
      // joins the next without a line.
      bool open = ceiling ? (h + 1 < T && !CollisionSolid(type, g, h + 1)) : (h > 0 && !CollisionSolid(type, g, h - 1));
      if (!open) continue;
      if (ceiling) {
        c.Set(g, h, BLACK);
      } else if (mat == "grass") {
        // The grass is three pixels deep and is cut off at the bottom of the cell where a slope
        // runs low.
        for (int k = 0; k < 3 && h + k < T; ++k) c.Set(g, h + k, k == 0 ? LIGHTGREEN : GREEN);
      } else {
        c.Set(g, h, WHITE);
      }
    }
}

// A wooden plank along the line a one-way type stands on.
void Plank(Canvas& c, int type) {
  if (type == 8) {
    c.Rect(0, 0, T, 3, BROWN);
    c.Rect(0, 0, T, 1, YELLOW);
    c.Rect(2, 3, 2, 3, BROWN);
    c.Rect(12, 3, 2, 3, BROWN);
    return;
  }
  if (type == 22) {  // a grate: heads bump, feet fall through
    c.Rect(0, T - 3, T, 3, DARKGREY);
    c.Rect(0, T - 1, T, 1, GREY);
    for (int x = 1; x < T; x += 4) c.Rect(x, T - 3, 2, 2, BLACK);
    return;
  }
  int base = type - 14;  // 16-21 follow the lines of 2-7
  for (int g = 0; g < T; ++g) {
    // SlopeLine gives the row of the standing line in column g, so the yellow top edge lies
    // exactly where feet rest.
    int line = SlopeLine(base, g, T, T);
    c.Set(g, line, YELLOW);
    c.Set(g, line + 1, BROWN);
    c.Set(g, line + 2, BROWN);
  }
  // Posts in columns 3 and 11 begin under the three rows of the plank and reach the bottom of the
  // cell.
  for (int g = 3; g < T; g += 8)
    for (int h = SlopeLine(base, g, T, T) + 3; h < T; ++h) c.Set(g, h, BROWN);
}

// The teleporter door is drawn 32 x 32 and cut into its four cells.
Canvas Door() {
  // Drawn whole so that the rings, centred at (16, 14), run unbroken across the cuts. The discs go
  // from large to small because each covers the middle of the one before.
  Canvas d(2 * T, 2 * T);
  d.Rect(0, 0, 2 * T, 2 * T, GREY);
  d.Frame(0, 0, 2 * T, 2 * T, DARKGREY);
  d.Rect(4, 4, 24, 28, BLACK);
  Dot(d, 16, 14, 8, MAGENTA);
  Dot(d, 16, 14, 5, PINK);
  Dot(d, 16, 14, 2, WHITE);
  for (int x = 5; x < 28; x += 6) d.Set(x, 26, LIGHTCYAN);
  d.Rect(2, 2, 28, 2, WHITE);
  return d;
}

// The box is the same in both states; only the side the stick leans to and the colour of its knob
// tell them apart.
void Lever(Canvas& c, bool on) {
  c.Rect(4, 6, 8, 8, DARKGREY);
  c.Frame(4, 6, 8, 8, GREY);
  if (on) {
    c.Line(8, 10, 12, 3, WHITE);
    Dot(c, 12, 3, 2, LIGHTGREEN);
  } else {
    c.Line(8, 10, 4, 3, WHITE);
    Dot(c, 4, 3, 2, LIGHTRED);
  }
}

void Spikes(Canvas& c) {
  c.Rect(0, T - 3, T, 3, DARKGREY);
  for (int s = 0; s < 3; ++s) {
    int x0 = s * 5 + 1;
    // The three tips stand at x = 3, 8 and 13. Each spike widens by a pixel on both sides every 5
    // rows: 1 wide for h 0 to 4, 3 wide up to 9, then 5 wide, down into the base.
    for (int h = 0; h < 12; ++h) {
      int half = h / 5;
      for (int x = x0 + 2 - half; x <= x0 + 2 + half; ++x) c.Set(x, 2 + h, x == x0 + 2 ? WHITE : GREY);
    }
  }
}

void Lava(Canvas& c, int frame) {
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      // The surface row runs between 3 and 5 and repeats every 8 pixels, so it meets the next cell
      // without a step. Each frame moves it 3 pixels to the left, and the speckles 5, so that the
      // two don't move as one.
      int wave = (x + frame * 3) % 8;
      int top = 3 + (wave < 4 ? wave / 2 : (8 - wave) / 2);
      if (y < top) continue;
      int n = Noise(x + frame * 5, y, 7);
      c.Set(x, y, y == top ? YELLOW : n < 25 ? YELLOW : n < 60 ? LIGHTRED : RED);
    }
}

void Pole(Canvas& c) {
  c.Rect(7, 0, 3, T, BROWN);
  c.Rect(7, 0, 1, T, YELLOW);
  for (int y = 2; y < T; y += 5) c.Set(9, y, BLACK);
}

void Switch(Canvas& c, bool floor) {
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) c.Set(x, y, Material("stone", x, y));
  // The button lies within the block's outer edge: rows 0 to 3 on a floor, rows 12 to 15 on a
  // ceiling.
  int y = floor ? 0 : T - 4;
  c.Rect(4, y, 8, 4, LIGHTRED);
  c.Rect(5, floor ? y : y + 3, 6, 1, WHITE);
  c.Frame(3, y, 10, 4, RED);
}

void Socket(Canvas& c, int colour, bool full) {
  c.Rect(2, 10, 12, 6, GREY);
  c.Rect(2, 15, 12, 1, DARKGREY);
  c.Rect(4, 8, 8, 3, DARKGREY);
  c.Rect(5, 8, 6, 2, full ? colour : BLACK);
  // This band shows the colour even while the socket is empty, so the player can tell what belongs
  // there.
  c.Rect(3, 12, 10, 1, colour);
  if (full) {
    Dot(c, 8, 5, 3, colour);
    c.Set(7, 4, WHITE);
  }
}

void Gem(Canvas& c, int cx, int cy, int colour) {
  for (int y = -4; y <= 4; ++y) {
    // The half width shrinks by one per row away from the middle: 9 pixels across at y = 0, a
    // single one at the tips.
    int w = 4 - std::abs(y);
    for (int x = -w; x <= w; ++x) c.Set(cx + x, cy + y, colour);
  }
  c.Set(cx - 1, cy - 2, WHITE);
}

// False for a name without a picture, which PaintLook then reports. Point values are compared as
// text, not as numbers.
bool Item(Canvas& c, const std::string& what) {
  if (what == "ammo") {
    c.Rect(4, 6, 8, 8, YELLOW);
    c.Frame(4, 6, 8, 8, BROWN);
    c.Rect(6, 3, 4, 3, LIGHTRED);
    c.Rect(7, 9, 2, 3, BROWN);
  } else if (what == "life") {
    Dot(c, 5, 7, 3, LIGHTRED);
    Dot(c, 10, 7, 3, LIGHTRED);
    // The lower half of the heart narrows by one pixel on each side per row, from columns 2 to 13
    // down to columns 7 and 8.
    for (int y = 8; y < 14; ++y)
      for (int x = 2 + (y - 8); x <= 13 - (y - 8); ++x) c.Set(x, y, LIGHTRED);
    c.Set(4, 6, WHITE);
  } else if (what == "100") {
    Dot(c, 8, 9, 4, PINK);
    c.Set(7, 7, WHITE);
  } else if (what == "200") {
    c.Rect(4, 5, 8, 8, LIGHTCYAN);
    c.Frame(4, 5, 8, 8, CYAN);
  } else if (what == "500") {
    // The width stays even so that the triangle is centred: columns 7 and 8 at the top, 6 to 9 two
    // rows on, 3 to 12 in the last row.
    for (int y = 0; y < 9; ++y) c.Rect(8 - y / 2 - 1, 4 + y, y + 2 - y % 2, 1, LIGHTGREEN);
  } else if (what == "1000") {
    c.Line(8, 3, 8, 14, YELLOW);
    c.Line(3, 8, 13, 8, YELLOW);
    c.Line(4, 4, 12, 12, YELLOW);
    c.Line(12, 4, 4, 12, YELLOW);
    Dot(c, 8, 8, 2, WHITE);
  } else if (what == "2000") {
    Gem(c, 8, 8, LIGHTBLUE);
  } else if (what == "5000") {
    c.Rect(3, 8, 10, 6, YELLOW);
    c.Rect(3, 5, 2, 3, YELLOW);
    c.Rect(7, 4, 2, 4, YELLOW);
    c.Rect(11, 5, 2, 3, YELLOW);
    c.Set(8, 10, LIGHTRED);
    c.Rect(3, 13, 10, 1, BROWN);
  } else {
    return false;
  }
  return true;
}

void Drop(Canvas& c, int frame) {
  for (int y = 0; y < 6; ++y) c.Rect(8 - y / 2, 3 + y, 1 + y, 1, LIGHTBLUE);
  Dot(c, 8, 10, 3, LIGHTBLUE);
  c.Set(frame ? 7 : 9, 9, WHITE);
  c.Set(8, 13, BLUE);
}

void Bridge(Canvas& c, bool on) {
  if (on) {
    c.Rect(0, 0, T, T, BROWN);
    for (int y = 0; y < T; y += 4) c.Rect(0, y, T, 1, YELLOW);
    c.Rect(0, T - 1, T, 1, BLACK);
  } else {
    // A bridge that is off leaves just dashes along its top and bottom rows.
    for (int x = 0; x < T; x += 4) {
      c.Rect(x, 0, 2, 1, DARKGREY);
      c.Rect(x, T - 1, 2, 1, DARKGREY);
    }
  }
}

void Gate(Canvas& c, bool closed) {
  if (closed) {
    c.Rect(0, 0, T, T, BLACK);
    for (int x = 1; x < T; x += 5) c.Rect(x, 0, 2, T, GREY);
    c.Rect(0, 4, T, 2, DARKGREY);
    c.Rect(0, 11, T, 2, DARKGREY);
  } else {
    c.Rect(0, 0, 2, T, DARKGREY);
    c.Rect(T - 2, 0, 2, T, DARKGREY);
  }
}

// x goes 1, 4, 7, 10, 13 and so alternates between odd and even, which makes the blades lean right
// and left in turn. The term (x * 7) % 4 varies their tips: rows 12, 9, 10, 11, 12 for a tuft, six
// rows higher for a fern.
void Tuft(Canvas& c, bool fern) {
  int top = fern ? 3 : 9;
  for (int x = 1; x < T; x += 3) {
    c.Line(x, T - 1, x + (x % 2 ? 1 : -1), top + (x * 7) % 4, x % 2 ? LIGHTGREEN : GREEN);
  }
}

void Leaves(Canvas& c) {
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      int n = Noise(x, y, 3);
      // The lower rows lose about half their pixels, so the foliage frays out. Light green needs n
      // < 30 and therefore appears only above them.
      if (y > 10 && n < 50) continue;
      c.Set(x, y, n < 30 ? LIGHTGREEN : n < 85 ? GREEN : kClear);
    }
}

// Any kind but "cave" gets the staggered blocks; PaintParts lets only "cave" and "keep" through.
void Wall(Canvas& c, const std::string& kind) {
  for (int y = 0; y < T; ++y)
    for (int x = 0; x < T; ++x) {
      int n = Noise(x, y, 11);
      if (kind == "cave") {
        c.Set(x, y, n < 8 ? DARKGREY : BLACK);
      } else {
        int off = ((y / 8) % 2) * 8;
        c.Set(x, y, (y % 8 == 7 || (x + off) % 16 == 15) ? BLACK : n < 10 ? BLUE : DARKGREY);
      }
    }
}

bool PaintParts(const std::vector<std::string>& p, Canvas& c) {
  const std::string& what = p[0];
  // A part that isn't there reads as an empty string, and atoi makes 0 of that, so "lava" paints
  // the same as "lava:0".
  auto arg = [&](size_t i) { return i < p.size() ? p[i] : std::string(); };
  if (what == "blank") return p.size() == 1;
  if (what == "fill" || what == "shape") {
    int type = what == "fill" ? 1 : std::atoi(arg(2).c_str());
    // Whether a material is known depends on its name alone, so one pixel is enough to test.
    if (Material(arg(1), 0, 0) == -2) return false;
    Shape(c, arg(1), type);
    return true;
  }
  if (what == "plank") {
    int type = std::atoi(arg(1).c_str());
    // Only the one-way types have a plank; for others, type - 14 would be no slope type.
    if (type != 8 && type != 22 && (type < 16 || type > 21)) return false;
    Plank(c, type);
    return true;
  }
  if (what == "crate") {
    c.Rect(0, 0, T, T, BROWN);
    c.Frame(0, 0, T, T, BLACK);
    c.Frame(1, 1, T - 2, T - 2, YELLOW);
    c.Line(2, 2, 13, 13, YELLOW);
    c.Line(13, 2, 2, 13, YELLOW);
    return true;
  }
  if (what == "door") {
    static const std::map<std::string, std::pair<int, int>> quarters = {
        {"tl", {0, 0}}, {"tr", {T, 0}}, {"bl", {0, T}}, {"br", {T, T}}};
    auto q = quarters.find(arg(1));
    if (q == quarters.end()) return false;
    c.Blit(Door().Sub(q->second.first, q->second.second, T, T), 0, 0);
    return true;
  }
  // Painting comes before the argument is checked, so after a false the cell may hold a picture
  // and must be dropped, as TileSetSource::Build does. The same goes for "switch" and "socket".
  if (what == "lever") { Lever(c, arg(1) == "on"); return arg(1) == "on" || arg(1) == "off"; }
  if (what == "spikes") { Spikes(c); return true; }
  if (what == "lava") { Lava(c, std::atoi(arg(1).c_str())); return true; }
  if (what == "pole") { Pole(c); return true; }
  // The plank goes first so that the pole passes in front of it.
  if (what == "poleplank") { Plank(c, 8); Pole(c); return true; }
  if (what == "switch") { Switch(c, arg(1) == "floor"); return arg(1) == "floor" || arg(1) == "ceiling"; }
  if (what == "socket") { Socket(c, std::atoi(arg(1).c_str()), arg(2) == "full"); return !arg(1).empty(); }
  if (what == "item") return Item(c, arg(1));
  if (what == "drop") { Drop(c, std::atoi(arg(1).c_str())); return true; }
  if (what == "bridge") { Bridge(c, arg(1) == "on"); return true; }
  if (what == "gate") { Gate(c, arg(1) == "closed"); return true; }
  if (what == "tuft") { Tuft(c, false); return true; }
  if (what == "fern") { Tuft(c, true); return true; }
  if (what == "leaves") { Leaves(c); return true; }
  if (what == "pillar") {
    c.Rect(3, 0, 10, T, GREY);
    c.Rect(3, 0, 2, T, WHITE);
    c.Rect(11, 0, 2, T, DARKGREY);
    return true;
  }
  if (what == "wall") {
    if (arg(1) != "cave" && arg(1) != "keep") return false;
    Wall(c, arg(1));
    return true;
  }
  if (what == "window") {
    Wall(c, "keep");
    c.Rect(4, 4, 8, 10, BLUE);
    // The disc rounds the top of the opening into an arch; the bar has to follow it to stay
    // visible.
    Dot(c, 8, 5, 4, BLUE);
    c.Rect(7, 2, 2, 12, DARKGREY);
    c.Set(5, 6, LIGHTBLUE);
    return true;
  }
  if (what == "torch") {
    c.Rect(7, 8, 2, 7, BROWN);
    int f = std::atoi(arg(1).c_str());
    Dot(c, 8, 6, 2, YELLOW);
    c.Set(8 + (f ? 1 : -1), 3, LIGHTRED);
    c.Set(8, 4, f ? YELLOW : LIGHTRED);
    c.Set(8, 6, WHITE);
    return true;
  }
  if (what == "trunk") {
    c.Rect(5, 0, 6, T, BROWN);
    c.Rect(5, 0, 1, T, BLACK);
    c.Rect(10, 0, 1, T, BLACK);
    for (int y = 2; y < T; y += 5) c.Set(7, y, BLACK);
    return true;
  }
  if (what == "crown") { Leaves(c); c.Rect(0, 0, T, 2, GREEN); return true; }
  if (what == "passage") {
    for (int y = 0; y < T; ++y)
      for (int x = 0; x < T; ++x) c.Set(x, y, Noise(x, y, 5) < 6 ? DARKGREY : BLACK);
    return true;
  }
  if (what == "sign") {
    c.Rect(7, 6, 2, 10, BROWN);
    c.Rect(1, 1, 12, 6, YELLOW);
    c.Frame(1, 1, 12, 6, BROWN);
    c.Line(3, 4, 10, 4, BLACK);
    c.Line(8, 2, 10, 4, BLACK);
    c.Line(8, 6, 10, 4, BLACK);
    c.Rect(13, 3, 2, 2, YELLOW);
    return true;
  }
  if (what == "wm") {
    const std::string& k = arg(1);
    auto grass = [&] {
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) c.Set(x, y, Noise(x, y, 9) < 10 ? LIGHTGREEN : GREEN);
    };
    if (k == "grass") { grass(); return true; }
    if (k == "water") {
      int f = std::atoi(arg(2).c_str());
      c.Rect(0, 0, T, T, BLUE);
      // The ripples repeat every 6 pixels and move 2 per frame, so frames 0, 1 and 2 make a full
      // loop and frame 3 would equal frame 0.
      for (int y = 2; y < T; y += 5)
        for (int x = 0; x < T; ++x)
          if ((x + f * 2 + y) % 6 < 2) c.Set(x, y, LIGHTBLUE);
      return true;
    }
    if (k == "path") {
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) c.Set(x, y, Noise(x, y, 13) < 15 ? BROWN : YELLOW);
      return true;
    }
    if (k == "tree") {
      grass();
      c.Rect(7, 11, 3, 5, BROWN);
      // The black disc is one pixel larger than the green one, which leaves an outline round the
      // crown.
      Dot(c, 8, 7, 7, BLACK);
      Dot(c, 8, 7, 6, GREEN);
      Dot(c, 6, 5, 2, LIGHTGREEN);
      return true;
    }
    if (k == "mountain") {
      grass();
      for (int y = 0; y < T; ++y) {
        // Row 0 is 2 pixels wide and row 15 fills all 16; the top four rows are snow.
        int w = y / 2 + 1;
        c.Rect(8 - w, y, 2 * w, 1, y < 4 ? WHITE : (y % 3 ? GREY : DARKGREY));
      }
      return true;
    }
    if (k == "glade") {
      grass();
      Dot(c, 5, 6, 2, YELLOW);
      Dot(c, 11, 10, 2, PINK);
      Dot(c, 4, 12, 1, LIGHTRED);
      c.Frame(0, 0, T, T, YELLOW);
      return true;
    }
    if (k == "cave") {
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) c.Set(x, y, Material("rock", x, y));
      Dot(c, 8, 12, 6, BLACK);
      c.Rect(2, 12, 12, 4, BLACK);
      return true;
    }
    if (k == "keep") {
      grass();
      c.Rect(2, 6, 12, 10, GREY);
      for (int x = 2; x < 14; x += 4) c.Rect(x, 4, 2, 2, GREY);
      c.Rect(6, 10, 4, 6, BLACK);
      c.Line(8, 0, 8, 5, BLACK);
      c.Rect(9, 0, 4, 2, LIGHTRED);
      return true;
    }
    if (k == "rubble") {
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) c.Set(x, y, YELLOW);
      Dot(c, 5, 6, 4, DARKGREY);
      Dot(c, 11, 10, 4, GREY);
      Dot(c, 5, 12, 3, GREY);
      c.Set(4, 4, WHITE);
      return true;
    }
    if (k == "bridge") {
      c.Rect(0, 0, T, T, BLUE);
      // The deck leaves two rows of water showing above and below.
      c.Rect(0, 2, T, 12, BROWN);
      for (int x = 0; x < T; x += 4) c.Rect(x, 2, 1, 12, BLACK);
      c.Rect(0, 2, T, 1, YELLOW);
      return true;
    }
    return false;
  }
  return false;
}

}  // namespace

bool CollisionSolid(int type, int g, int h) {
  // Painted as the world collides: ceilings and the grate from below, the rest from above.
  if ((type >= 9 && type <= 14) || type == 22) return HeadBlockedBy(type, g, h, T, T, false);
  // Type 0 and types above 22 are solid nowhere, so a shape of such a type leaves its cell
  // untouched.
  return type >= 1 && type <= 21 && FeetBlockedBy(type, g, h, T, T, false);
}

// error is written only on failure. The cell must have the full tile size, as the painters use
// fixed coordinates.
bool PaintLook(const std::string& look, Canvas& cell, std::string& error) {
  if (look.empty() || !PaintParts(Split(look), cell)) {
    error = "unknown look \"" + look + "\"";
    return false;
  }
  return true;
}

}  // namespace episode
