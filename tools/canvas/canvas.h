#pragma once
// A picture of palette indices; kClear marks a transparent pixel. The host
// tools that draw the episode's pictures and tiles share it.
#include <cstdint>
#include <memory>
#include <vector>

class TPixmap;

namespace canvas {

constexpr int kClear = 255;

struct Pt {
  double X, Y;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h, int fill = kClear);

  int Width() const { return W; }
  int Height() const { return H; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < W && y < H; }
  int Get(int x, int y) const { return Inside(x, y) ? Px[y * W + x] : kClear; }
  void Set(int x, int y, int c);

  void Fill(int c);
  void Rect(int x, int y, int w, int h, int c);
  void Frame(int x, int y, int w, int h, int c);
  void Line(int x0, int y0, int x1, int y1, int c);
  // A line drawn with a round brush of radius r.
  void Stroke(double x0, double y0, double x1, double y1, double r, int c);
  // The same stroke with a dark rim of one pixel.
  void StrokeOutlined(double x0, double y0, double x1, double y1, double r, int c, int rim = 0);
  void Disc(double cx, double cy, double r, int c);
  void DiscOutlined(double cx, double cy, double r, int c, int rim = 0);
  void Ellipse(double cx, double cy, double rx, double ry, int c);
  void EllipseOutlined(double cx, double cy, double rx, double ry, int c, int rim = 0);
  void Poly(const std::vector<Pt>& pts, int c);
  void PolyOutlined(const std::vector<Pt>& pts, int c, int rim = 0);

  // Copies the opaque pixels of src with its corner at (x, y).
  void Blit(const Canvas& src, int x, int y);
  // Copies a scaled-up src (nearest pixel).
  void BlitScaled(const Canvas& src, int x, int y, int sx, int sy);
  // Mirrors left to right about the column `axis` (pixels landing outside are lost).
  Canvas MirroredAbout(int axis) const;
  Canvas Sub(int x, int y, int w, int h) const;
  // The smallest part holding every opaque pixel (1 x 1 and clear when there is none).
  Canvas Cropped() const;
  // Transparent pixels next to an opaque one (4-neighbourhood) become c.
  void Outline(int c);
  void Replace(int from, int to);
  // Opaque pixels become c (a silhouette).
  void Silhouette(int c);

  const std::vector<uint8_t>& Pixels() const { return Px; }
  // RGBA through 0xRRGGBB palette entries; an index past the palette is black.
  std::shared_ptr<TPixmap> ToPixmap(const std::vector<int32_t>& palette) const;

 private:
  int W = 0, H = 0;
  std::vector<uint8_t> Px;
};

}  // namespace canvas
