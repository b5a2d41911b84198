/*
 * Creates pixel images in memory and reads, writes, clears and pastes them. Colours travel as one
 * 0xAARRGGBB value whatever the byte order in memory, so ReadPixel on one format can feed
 * WritePixel on another. ClearPixmap and PastePixmap work out coordinates inside the bounds before
 * they call either. Both do nothing for a null pixmap.
 */
#include "platform/pixmap.h"

#include <algorithm>

int BytesPerPixel(TPixelFormat format) { return format == PF_RGB888 ? 3 : 4; }

std::uint32_t TPixmap::ReadPixel(int x, int y) const {
  const std::uint8_t* p = PixelPtr(x, y);
  // Alpha starts at 255, so a format without an alpha byte reads as opaque.
  std::uint32_t r = p[0], g = p[1], b = p[2], a = 255;
  if (Format == PF_BGRA8888) std::swap(r, b);
  if (Format != PF_RGB888) a = p[3];
  return (a << 24) | (r << 16) | (g << 8) | b;
}

void TPixmap::WritePixel(int x, int y, std::uint32_t argb) {
  std::uint8_t* p = PixelPtr(x, y);
  std::uint8_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  if (Format == PF_BGRA8888) std::swap(r, b);
  p[0] = r;
  p[1] = g;
  p[2] = b;
  if (Format != PF_RGB888) p[3] = argb >> 24;
}

std::shared_ptr<TPixmap> CreatePixmap(int width, int height, TPixelFormat format, int align) {
  if (width < 0 || height < 0 || BytesPerPixel(format) == 0) return nullptr;
  if (align < 1) align = 1;
  auto p = std::make_shared<TPixmap>();
  p->Width = width;
  p->Height = height;
  p->Format = format;
  int row = width * BytesPerPixel(format);
  // Rounds the row up to a multiple of align: 5 pixels of 3 bytes make 15, and with align 4 that
  // gives 18 / 4 * 4 = 16.
  p->Pitch = (row + align - 1) / align * align;
  p->Pixels.assign(static_cast<std::size_t>(p->Pitch) * height, 0);
  return p;
}

int PixmapWidth(const std::shared_ptr<TPixmap>& p) { return p ? p->Width : 0; }
int PixmapHeight(const std::shared_ptr<TPixmap>& p) { return p ? p->Height : 0; }
TPixelFormat PixmapFormat(const std::shared_ptr<TPixmap>& p) { return p ? p->Format : PF_RGBA8888; }

void ClearPixmap(const std::shared_ptr<TPixmap>& p, std::uint32_t argb) {
  if (!p) return;
  for (int y = 0; y < p->Height; ++y)
    for (int x = 0; x < p->Width; ++x) p->WritePixel(x, y, argb);
}

void PastePixmap(const std::shared_ptr<TPixmap>& dest, const std::shared_ptr<TPixmap>& source, int x, int y) {
  if (!dest || !source) return;
  // These bounds mark the part of the source that lands inside dest. With x = -3, source column 3
  // goes to dest column 0.
  int x0 = std::max(0, -x), y0 = std::max(0, -y);
  int x1 = std::min(source->Width, dest->Width - x), y1 = std::min(source->Height, dest->Height - y);
  for (int sy = y0; sy < y1; ++sy) {
    if (dest->Format == source->Format) {
      // Without overlap x1 is at or below x0, and the row pointers could fall outside the pixmaps.
      if (x1 > x0)
        std::copy_n(source->PixelPtr(x0, sy), (x1 - x0) * BytesPerPixel(source->Format), dest->PixelPtr(x + x0, y + sy));
      continue;
    }
    for (int sx = x0; sx < x1; ++sx) dest->WritePixel(x + sx, y + sy, source->ReadPixel(sx, sy));
  }
}
