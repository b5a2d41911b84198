#pragma once
// A small picture of palette indices that the episode's tiles are drawn on,
// turned into RGBA through the palette when it is written.
#include <cstdint>
#include <memory>
#include <vector>

class TPixmap;

namespace episode {

constexpr int kClear = -1;  // a transparent pixel

class Canvas {
 public:
  Canvas(int width, int height) : W(width), H(height), Px(width * height, kClear) {}

  int Width() const { return W; }
  int Height() const { return H; }
  int Get(int x, int y) const { return Inside(x, y) ? Px[y * W + x] : kClear; }
  // Drawing outside the canvas is clipped.
  void Put(int x, int y, int c) {
    if (Inside(x, y)) Px[y * W + x] = c;
  }
  void Fill(int x, int y, int w, int h, int c);
  void Frame(int x, int y, int w, int h, int c);
  void Line(int x0, int y0, int x1, int y1, int c);
  void Disc(int cx, int cy, int r, int c);
  // Copies the w x h block of source at (sx, sy) to (dx, dy), transparent
  // pixels included.
  void Blit(const Canvas& source, int sx, int sy, int w, int h, int dx, int dy);

  // 0xRRGGBB entries; an index past the palette is black, kClear transparent.
  std::shared_ptr<TPixmap> ToPixmap(const std::vector<int32_t>& palette) const;

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < W && y < H; }
  int W, H;
  std::vector<int> Px;
};

}  // namespace episode
