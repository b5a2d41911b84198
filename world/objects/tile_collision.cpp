#include "world/objects/tile_collision.h"

#include <algorithm>

namespace {

int64_t FloorDiv64(int64_t value, int size) {
  int64_t q = value / size;
  if ((value % size != 0) && ((value < 0) != (size < 0))) --q;
  return q;
}

int ClampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

int FloorDiv(int64_t value, int size) { return ClampToInt(FloorDiv64(value, size)); }

TCellPixel PixelToCell(int64_t px, int64_t py, int tileW, int tileH) {
  TCellPixel p;
  const int64_t cx = FloorDiv64(px, tileW), cy = FloorDiv64(py, tileH);
  p.CX = ClampToInt(cx);
  p.CY = ClampToInt(cy);
  p.G = static_cast<int>(px - cx * tileW);
  p.H = static_cast<int>(py - cy * tileH);
  return p;
}

// The solid part of a floor slope starts on its line, a ceiling slope ends on it.
int SlopeLine(int c, int g, int tileW, int tileH) {
  switch (c) {
    case 2: return g / 2;
    case 3: return tileH / 2 + g / 2;
    case 4: return tileH / 2 + (tileW - 1 - g) / 2;
    case 5: return (tileW - 1 - g) / 2;
    case 6: return g;
    case 7: return tileW - 1 - g;
  }
  return 0;
}

namespace {

// The floor slope whose line a ceiling slope (9-14) or a one-way slope
// (16-21) follows.
int LineOf(int c) {
  static const int ceilingLine[] = {4, 5, 2, 3, 7, 6};
  if (c >= 9 && c <= 14) return ceilingLine[c - 9];
  if (c >= 16 && c <= 21) return c - 14;
  return c;
}

}  // namespace

bool HeadBlockedBy(int c, int g, int h, int tileW, int tileH, bool ignoreOneWay) {
  if (c == 1 || c == 15) return true;
  if (c >= 2 && c <= 7) return h > SlopeLine(c, g, tileW, tileH);
  if (c >= 9 && c <= 14) return h <= SlopeLine(LineOf(c), g, tileW, tileH);
  if (c == 22) return h == tileH - 1 && !ignoreOneWay;
  return false;
}

bool FeetBlockedBy(int c, int g, int h, int tileW, int tileH, bool ignoreOneWay) {
  if (c == 0 || c == 22) return false;
  if (c >= 2 && c <= 7) return h >= SlopeLine(c, g, tileW, tileH);
  if (c == 8) return h == 0 && !ignoreOneWay;
  if (c >= 16 && c <= 21) return h == SlopeLine(LineOf(c), g, tileW, tileH);
  return true;  // 1, the ceiling slopes and breakables, and every other value
}
