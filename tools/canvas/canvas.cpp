/*
 * Paints shapes and copies pictures on a grid of palette indices, one byte per pixel, stored row
 * by row. Shapes and copies write through Set, which drops pixels outside, so they may hang over
 * an edge. Passes over the whole picture, such as Outline and Silhouette, work on Px directly.
 * Index 255 is kClear and so can't serve as a colour; ToPixmap turns it into alpha 0.
 */
#include "tools/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/pixmap.h"

namespace canvas {

Canvas::Canvas(int w, int h, int fill)
    : W(w), H(h), Px(static_cast<size_t>(w) * h, static_cast<uint8_t>(fill)) {}

void Canvas::Set(int x, int y, int c) {
  if (Inside(x, y)) Px[y * W + x] = static_cast<uint8_t>(c);
}

void Canvas::Fill(int c) { std::fill(Px.begin(), Px.end(), static_cast<uint8_t>(c)); }

void Canvas::Rect(int x, int y, int w, int h, int c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, int c) {
  Rect(x, y, w, 1, c);
  Rect(x, y + h - 1, w, 1, c);
  Rect(x, y, 1, h, c);
  Rect(x + w - 1, y, 1, h, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, int c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // dy is negative, so err balances the two directions, and one pass may step in both. From (0, 0)
  // to (2, 1) err starts at 1 and the pixels are (0, 0), (1, 1) and (2, 1).
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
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

void Canvas::Disc(double cx, double cy, double r, int c) { Ellipse(cx, cy, r, r, c); }

void Canvas::Ellipse(double cx, double cy, double rx, double ry, int c) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Pixels are tested at their centres: a disc of radius 1 at (2, 2) covers the 2 x 2 block
      // from (1, 1) to (2, 2).
      double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v <= 1.0) Set(x, y, c);
    }
}

void Canvas::Stroke(double x0, double y0, double x1, double y1, double r, int c) {
  double len = std::hypot(x1 - x0, y1 - y0);
  // Discs sit at most half a pixel apart. The minimum of one step keeps a stroke of no length from
  // dividing by zero, and it still leaves a dot.
  int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c);
  }
}

void Canvas::StrokeOutlined(double x0, double y0, double x1, double y1, double r, int c, int rim) {
  // The wider rim has to come first; the stroke then covers all but its outer pixel.
  Stroke(x0, y0, x1, y1, r + 1, rim);
  Stroke(x0, y0, x1, y1, r, c);
}

void Canvas::DiscOutlined(double cx, double cy, double r, int c, int rim) {
  Disc(cx, cy, r + 1, rim);
  Disc(cx, cy, r, c);
}

void Canvas::EllipseOutlined(double cx, double cy, double rx, double ry, int c, int rim) {
  Ellipse(cx, cy, rx + 1, ry + 1, rim);
  Ellipse(cx, cy, rx, ry, c);
}

void Canvas::Poly(const std::vector<Pt>& pts, int c) {
  if (pts.size() < 3) return;
  double ymin = pts[0].Y, ymax = pts[0].Y;
  for (const Pt& p : pts) {
    ymin = std::min(ymin, p.Y);
    ymax = std::max(ymax, p.Y);
  }
  for (int y = static_cast<int>(std::floor(ymin)); y <= static_cast<int>(std::ceil(ymax)); ++y) {
    double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Pt& a = pts[i];
      const Pt& b = pts[(i + 1) % pts.size()];
      // The half-open test counts a corner shared by two edges once and skips level edges, so
      // crossings come in pairs and b.Y - a.Y is never zero here.
      if ((a.Y <= sy && b.Y > sy) || (b.Y <= sy && a.Y > sy))
        xs.push_back(a.X + (sy - a.Y) / (b.Y - a.Y) * (b.X - a.X));
    }
    std::sort(xs.begin(), xs.end());
    // Fills between pairs of crossings, so overlapping parts can leave holes. Crossings at 1.0 and
    // 4.0 fill the pixels 1 to 3, whose centres lie between them.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5));
           x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
        Set(x, y, c);
  }
}

void Canvas::PolyOutlined(const std::vector<Pt>& pts, int c, int rim) {
  // The rim is made on an empty canvas of its own; on this one, Outline would also edge whatever
  // was drawn before.
  Canvas shape(W, H);
  shape.Poly(pts, c);
  Canvas rimmed = shape;
  rimmed.Outline(rim);
  Blit(rimmed, 0, 0);
}

void Canvas::Blit(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.H; ++j)
    for (int i = 0; i < src.W; ++i) {
      int c = src.Px[j * src.W + i];
      if (c != kClear) Set(x + i, y + j, c);
    }
}

void Canvas::BlitScaled(const Canvas& src, int x, int y, int sx, int sy) {
  for (int j = 0; j < src.H * sy; ++j)
    for (int i = 0; i < src.W * sx; ++i) {
      // Integer division repeats source pixels: at sx 3 the columns 0 to 2 all read source column
      // 0.
      int c = src.Px[(j / sy) * src.W + i / sx];
      if (c != kClear) Set(x + i, y + j, c);
    }
}

// With width 16 and axis 7, column 0 lands on 14, column 15 falls off at -1, and column 15 of the
// result stays clear.
Canvas Canvas::MirroredAbout(int axis) const {
  Canvas out(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) out.Set(2 * axis - x, y, Px[y * W + x]);
  return out;
}

// Parts of the rectangle outside this canvas come out clear, because Get answers kClear there.
Canvas Canvas::Sub(int x, int y, int w, int h) const {
  Canvas out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.Set(i, j, Get(x + i, y + j));
  return out;
}

Canvas Canvas::Cropped() const {
  // The bounds start inside out, so x1 is still -1 if no opaque pixel was met.
  int x0 = W, y0 = H, x1 = -1, y1 = -1;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (Px[y * W + x] != kClear) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  return x1 < 0 ? Canvas(1, 1) : Sub(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

void Canvas::Outline(int c) {
  // Neighbours are looked up in a copy; otherwise fresh rim pixels would count as opaque and the
  // rim would spread.
  std::vector<uint8_t> src = Px;
  auto opaque = [&](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H && src[y * W + x] != kClear; };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (src[y * W + x] == kClear &&
          (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
        Px[y * W + x] = static_cast<uint8_t>(c);
}

void Canvas::Replace(int from, int to) {
  for (auto& p : Px)
    if (p == from) p = static_cast<uint8_t>(to);
}

void Canvas::Silhouette(int c) {
  for (auto& p : Px)
    if (p != kClear) p = static_cast<uint8_t>(c);
}

std::shared_ptr<TPixmap> Canvas::ToPixmap(const std::vector<int32_t>& palette) const {
  auto pm = CreatePixmap(W, H, PF_RGBA8888);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int c = Px[y * W + x];
      uint32_t argb = 0;
      if (c != kClear) {
        uint32_t rgb = c < static_cast<int>(palette.size()) ? static_cast<uint32_t>(palette[c]) : 0;
        argb = 0xFF000000u | (rgb & 0xFFFFFFu);
      }
      pm->WritePixel(x, y, argb);
    }
  return pm;
}

}  // namespace canvas
