/*
 * Draws rectangles, lines and discs in palette indices, copies parts between canvases and converts
 * the result to an RGBA pixmap. Drawing and copying go through Put one pixel at a time, while
 * ToPixmap reads Px itself.
 */
#include "tools/episode/canvas.h"

#include <cstdlib>

#include "platform/pixmap.h"

namespace episode {

void Canvas::Fill(int x, int y, int w, int h, int c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Put(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, int c) {
  Fill(x, y, w, 1, c);
  Fill(x, y + h - 1, w, 1, c);
  Fill(x, y, 1, h, c);
  Fill(x + w - 1, y, 1, h, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, int c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // dy is negative, so err weighs the two directions against each other; both end points are
  // drawn.
  int err = dx + dy;
  for (;;) {
    Put(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::Disc(int cx, int cy, int r, int c) {
  // The added r rounds small discs out: r = 1 has the limit 2 and fills the whole 3 x 3 block, r =
  // 2 has the limit 6 and leaves out just the four corners.
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r + r) Put(cx + x, cy + y, c);
}

// Passes kClear pixels on to Put as well, instead of skipping them.
void Canvas::Blit(const Canvas& source, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Put(dx + x, dy + y, source.Get(sx + x, sy + y));
}

std::shared_ptr<TPixmap> Canvas::ToPixmap(const std::vector<int32_t>& palette) const {
  auto pm = CreatePixmap(W, H, PF_RGBA8888);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int c = Px[y * W + x];
      uint32_t argb = 0;
      if (c != kClear) {
        uint32_t rgb = c >= 0 && c < static_cast<int>(palette.size()) ? static_cast<uint32_t>(palette[c]) : 0;
        argb = 0xFF000000u | (rgb & 0xFFFFFFu);
      }
      pm->WritePixel(x, y, argb);
    }
  return pm;
}

}  // namespace episode
