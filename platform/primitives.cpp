// Clear, rectangles, lines and filled ovals. The scale stretches sizes, never
// positions; a pixel is covered when its centre lies inside the shape.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/gfx_state.h"

void ClearScreen() {
  SDL_Renderer* r = DrawTarget();
  if (!r) return;
  TGfxState& g = Gfx();
  // The viewport clip is lifted for the clear and set again afterwards. The blend mode and draw
  // colour are not restored.
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, g.ClsColor.R, g.ClsColor.G, g.ClsColor.B, 255);
  SDL_RenderClear(r);
  if (!ViewportEmpty()) SDL_RenderSetClipRect(r, &g.Viewport);
}

void DrawRect(float x, float y, float width, float height) {
  SDL_Renderer* r = DrawTarget();
  if (!r || !PreparePrimitive(r)) return;
  float w = width * Gfx().ScaleX, h = height * Gfx().ScaleY;
  // Both edges are rounded, not one edge and a size, so rectangles that share an edge neither
  // overlap nor leave a gap. A negative size extends the other way: x 10 with width -4 at scale 1
  // spans 6 to 10.
  int x0 = PixelEdge(std::fmin(x, x + w)), x1 = PixelEdge(std::fmax(x, x + w));
  int y0 = PixelEdge(std::fmin(y, y + h)), y1 = PixelEdge(std::fmax(y, y + h));
  if (x1 <= x0 || y1 <= y0) return;
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderFillRect(r, &rect);
}

namespace {

// Lines are walked pixel by pixel: one reaching past this is first cut to
// the square of that size, which holds every target.
constexpr double kFarLine = 32768.0;

// Liang-Barsky: cuts the segment to the square; false when nothing is left.
bool ClipToFarSquare(float& x1, float& y1, float& x2, float& y2) {
  // NaN fails both comparisons, so it counts as outside and is turned away by the isfinite test.
  const auto inside = [](float v) { return v >= -kFarLine && v <= kFarLine; };
  if (inside(x1) && inside(y1) && inside(x2) && inside(y2)) return true;
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  const double dx = double{x2} - x1, dy = double{y2} - y1;
  double t0 = 0.0, t1 = 1.0;
  // One entry for each side of the square: the point at t is on the inner side while p * t <= q.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 + kFarLine, kFarLine - x1, y1 + kFarLine, kFarLine - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so it is either wholly outside it or not cut by it.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p enters the square and raises t0, a positive one leaves it and lowers t1. From
    // (0,0) to (65536,0) the right side gives t = 32768 / 65536 = 0.5, so the line ends at x
    // 32768.
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
  x1 = static_cast<float>(ax), y1 = static_cast<float>(ay), x2 = static_cast<float>(bx), y2 = static_cast<float>(by);
  return true;
}

}  // namespace

void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel) {
  SDL_Renderer* r = DrawTarget();
  if (!r || !PreparePrimitive(r)) return;
  if (!ClipToFarSquare(x1, y1, x2, y2)) return;
  // floor, not a plain cast, so that -0.5 lands in pixel -1 instead of 0.
  int ax = static_cast<int>(std::floor(x1)), ay = static_cast<int>(std::floor(y1));
  int bx = static_cast<int>(std::floor(x2)), by = static_cast<int>(std::floor(y2));
  int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
  int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
  int err = dx + dy;
  std::vector<SDL_Point> points;
  for (;;) {
    bool last = ax == bx && ay == by;
    if (last && !drawLastPixel) break;
    points.push_back({ax, ay});
    if (last) break;
    // Both tests use the same e2, so one step can move along both axes. From (0,0) to (3,1) err
    // starts at 2 and the points are (0,0), (1,0), (2,1), (3,1).
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      ax += sx;
    }
    if (e2 <= dx) {
      err += dx;
      ay += sy;
    }
  }
  SDL_RenderDrawPoints(r, points.data(), static_cast<int>(points.size()));
}

void DrawOval(float x, float y, float width, float height) {
  SDL_Renderer* r = DrawTarget();
  if (!r || !PreparePrimitive(r)) return;
  float w = std::fabs(width * Gfx().ScaleX), h = std::fabs(height * Gfx().ScaleY);
  if (w <= 0 || h <= 0) return;
  // A negative size puts the oval to the left of x or above y.
  float left = width * Gfx().ScaleX < 0 ? x - w : x, top = height * Gfx().ScaleY < 0 ? y - h : y;
  float cx = left + w / 2, cy = top + h / 2, rx = w / 2, ry = h / 2;
  std::vector<SDL_Rect> rows;
  // Only the rows of the target: an oval can be given any size.
  int outW = 0, outH = 0;
  if (SDL_Texture* target = SDL_GetRenderTarget(r))
    SDL_QueryTexture(target, nullptr, nullptr, &outW, &outH);
  else
    SDL_GetRendererOutputSize(r, &outW, &outH);
  if (outH <= 0) outH = kFarEdge;
  const int firstRow = std::max(PixelEdge(top), 0), endRow = std::min(PixelEdge(top + h), outH);
  for (int py = firstRow; py < endRow; ++py) {
    // d is the height of the row's centre above or below the middle, in units of ry. For a 4 by 4
    // oval at (0,0), row 0 has d = -0.75 and half = 1.32, which covers pixels 1 and 2.
    float d = (py + 0.5f - cy) / ry;
    if (d * d > 1.0f) continue;
    float half = rx * std::sqrt(1.0f - d * d);
    int x0 = PixelEdge(cx - half), x1 = PixelEdge(cx + half);
    if (x1 > x0) rows.push_back({x0, py, x1 - x0, 1});
  }
  SDL_RenderFillRects(r, rows.data(), static_cast<int>(rows.size()));
}
