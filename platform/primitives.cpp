// Clear, rectangles, lines and filled ovals. The scale stretches sizes, never
// positions; a pixel is covered when its centre lies inside the shape.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/gfx_state.h"

void ClearScreen() {
  SDL_Renderer* r = DrawTarget();
  if (!r) return;
  TGfxState& g = Gfx();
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
  int x0 = PixelEdge(std::fmin(x, x + w)), x1 = PixelEdge(std::fmax(x, x + w));
  int y0 = PixelEdge(std::fmin(y, y + h)), y1 = PixelEdge(std::fmax(y, y + h));
  if (x1 <= x0 || y1 <= y0) return;
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderFillRect(r, &rect);
}

void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel) {
  SDL_Renderer* r = DrawTarget();
  if (!r || !PreparePrimitive(r)) return;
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
  float left = width * Gfx().ScaleX < 0 ? x - w : x, top = height * Gfx().ScaleY < 0 ? y - h : y;
  float cx = left + w / 2, cy = top + h / 2, rx = w / 2, ry = h / 2;
  std::vector<SDL_Rect> rows;
  for (int py = PixelEdge(top); py < PixelEdge(top + h); ++py) {
    float d = (py + 0.5f - cy) / ry;
    if (d * d > 1.0f) continue;
    float half = rx * std::sqrt(1.0f - d * d);
    int x0 = PixelEdge(cx - half), x1 = PixelEdge(cx + half);
    if (x1 > x0) rows.push_back({x0, py, x1 - x0, 1});
  }
  SDL_RenderFillRects(r, rows.data(), static_cast<int>(rows.size()));
}
