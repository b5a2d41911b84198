/*
 * Turns canvases of palette indices into PNG files along two paths. SaveRGBA looks colours up in
 * kPalette and hands a pixmap to the platform's writer, while SaveOneBit packs pixels into bits
 * and drives libpng itself through Write. Both paths create the target folder first and report
 * failure by returning false.
 */
#include "tools/art/png_out.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/pixmap.h"

namespace art {

const unsigned kPalette[16] = {0x000000, 0x0000A8, 0x00A800, 0x00A8A8, 0xA80000, 0xA800A8,
                               0xA85400, 0xA8A8A8, 0x545454, 0x5454FC, 0x54FC54, 0x54FCFC,
                               0xFC5454, 0xFC54FC, 0xFCFC54, 0xFCFCFC};

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// Owns the libpng structs, so every return from Write frees them. Copying is disabled because two
// owners would destroy the same structs.
struct PngWriter {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  PngWriter() {
    Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (Png) Info = png_create_info_struct(Png);
  }
  ~PngWriter() { png_destroy_write_struct(&Png, Info ? &Info : nullptr); }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
};

// Writes rows that are already packed in the format set up by `header`.
template <class Header>
bool Write(const std::string& path, int h, const std::vector<std::vector<png_byte>>& rows, Header header) {
  std::error_code ec;
  // The error code is not checked here; if the folder is missing, the fopen below fails and Write
  // returns false.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  PngWriter w;
  if (!w.Png || !w.Info) return false;
  // libpng reports errors by jumping back here. The file and the writer are created before this
  // point, so returning false still releases both.
  if (setjmp(png_jmpbuf(w.Png))) return false;
  png_init_io(w.Png, f.get());
  png_set_compression_level(w.Png, 9);
  header(w.Png, w.Info);
  png_write_info(w.Png, w.Info);
  for (int y = 0; y < h; ++y) png_write_row(w.Png, rows[y].data());
  png_write_end(w.Png, nullptr);
  return true;
}

}  // namespace

bool SaveRGBA(const Canvas& c, const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::shared_ptr<TPixmap> pm = CreatePixmap(c.Width(), c.Height(), PF_RGBA8888);
  if (!pm) return false;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      int p = c.Get(x, y);
      // Clear pixels and indices above 15 become fully transparent, which also keeps the lookup
      // inside the table. Index 4 gives 0xFFA80000.
      pm->WritePixel(x, y, (p == kClear || p > 15) ? 0u : 0xFF000000u | kPalette[p]);
    }
  return SavePixmapPNG(pm, path, 9);
}

bool SaveOneBit(const Canvas& c, const std::string& path) {
  int wd = c.Width(), h = c.Height();
  // Rounds up to whole bytes: 10 pixels take 2.
  std::vector<std::vector<png_byte>> rows(h, std::vector<png_byte>((wd + 7) / 8, 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < wd; ++x)
      if (c.Get(x, y) != kClear) rows[y][x / 8] |= static_cast<png_byte>(0x80 >> (x % 8));
  return Write(path, h, rows, [&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, wd, h, 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    static png_color pal[2] = {{0, 0, 0}, {255, 255, 255}};
    // Only entry 0 gets an alpha value; entry 1 has none and is therefore opaque.
    static png_byte alpha[1] = {0};
    png_set_PLTE(png, info, pal, 2);
    png_set_tRNS(png, info, alpha, 1, nullptr);
  });
}

}  // namespace art
