#pragma once
// Pixel buffers in memory, with PNG reading and writing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Byte order of one pixel in memory.
enum TPixelFormat : int {
  PF_RGBA8888 = 1,
  PF_BGRA8888 = 2,
  PF_RGB888 = 3,
};

int BytesPerPixel(TPixelFormat format);

class TPixmap {
 public:
  int Width = 0;
  int Height = 0;
  int Pitch = 0;  // bytes per row
  TPixelFormat Format = PF_RGBA8888;
  std::vector<std::uint8_t> Pixels;

  std::uint8_t* PixelPtr(int x, int y) { return Pixels.data() + y * Pitch + x * BytesPerPixel(Format); }
  const std::uint8_t* PixelPtr(int x, int y) const { return Pixels.data() + y * Pitch + x * BytesPerPixel(Format); }
  // 0xAARRGGBB; formats without alpha read as opaque. No bounds check.
  std::uint32_t ReadPixel(int x, int y) const;
  void WritePixel(int x, int y, std::uint32_t argb);
};

// A buffer of zero bytes whose rows are padded to a multiple of align bytes.
std::shared_ptr<TPixmap> CreatePixmap(int width, int height, TPixelFormat format = PF_RGBA8888, int align = 4);
int PixmapWidth(const std::shared_ptr<TPixmap>& pixmap);
int PixmapHeight(const std::shared_ptr<TPixmap>& pixmap);
TPixelFormat PixmapFormat(const std::shared_ptr<TPixmap>& pixmap);
// Sets every pixel to 0xAARRGGBB.
void ClearPixmap(const std::shared_ptr<TPixmap>& pixmap, std::uint32_t argb);
// Copies source into dest with its top-left corner at (x, y), converting the
// format and clipping to dest.
void PastePixmap(const std::shared_ptr<TPixmap>& dest, const std::shared_ptr<TPixmap>& source, int x, int y);

// A PNG file (or "incbin::" name) as RGBA; null when missing or not a PNG.
std::shared_ptr<TPixmap> LoadPixmap(const std::string& url);
// Writes 8-bit RGBA PNG at the zlib compression level (0..9), replacing an
// old file whole (ReplaceFileWith); false on failure, the old file kept.
bool SavePixmapPNG(const std::shared_ptr<TPixmap>& pixmap, const std::string& path, int compression = 9);
