// PNG reading and writing through libpng. The file bytes come from and go to
// the stream layer, so "incbin::" names and case-insensitive paths work.
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/pixmap.h"
#include "platform/replace_file.h"
#include "platform/stream.h"

namespace {

// Read position in a borrowed buffer, which must outlive the decoding. Pos never exceeds the
// buffer's size.
struct TPngSource {
  const std::vector<std::uint8_t>* Bytes;
  std::size_t Pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* src = static_cast<TPngSource*>(png_get_io_ptr(png));
  // Comparing with the bytes left avoids an overflowing sum: with 100 bytes and Pos 90, a request
  // for 20 exceeds the remaining 10. png_error does not return, so the copy is not reached.
  if (count > src->Bytes->size() - src->Pos) png_error(png, "truncated PNG");
  std::memcpy(out, src->Bytes->data() + src->Pos, count);
  src->Pos += count;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

// Memory needs no flushing, but the function must exist: given null, libpng would fall back to its
// own flush, meant for a FILE.
void FlushMemory(png_structp) {}

// Failures are reported by the result; libpng prints nothing.
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// Owns a libpng read or write struct with its info struct.
template <bool Reading>
struct TPngHandle {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  TPngHandle() {
    Png = Reading ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning)
                  : png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (Png) Info = png_create_info_struct(Png);
  }
  // Runs on the error path too, since the handle is created before setjmp. Info may be null if
  // only the first creation succeeded.
  ~TPngHandle() {
    if (!Png) return;
    if constexpr (Reading) png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
    else png_destroy_write_struct(&Png, Info ? &Info : nullptr);
  }
  // A copy would destroy the same libpng structs twice.
  TPngHandle(const TPngHandle&) = delete;
  TPngHandle& operator=(const TPngHandle&) = delete;
  bool Ready() const { return Png && Info; }
};

constexpr png_uint_32 kMaxPngSide = 16384;
// Needed besides the side limit: 16384 x 4096 is exactly 2^26 pixels and passes, while 16384 x
// 16384 is four times too many.
constexpr std::uint64_t kMaxPngPixels = std::uint64_t{1} << 26;  // 256 MB of RGBA

// Decodes into pixmap (allocated here); false on any libpng error.
bool DecodePng(const std::vector<std::uint8_t>& bytes, TPixmap& pixmap) {
  // The size is tested first because the signature check reads eight bytes. The source still
  // starts at 0, so libpng reads the signature again itself.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
  TPngHandle<true> handle;
  if (!handle.Ready()) return false;
  png_structp png = handle.Png;
  png_infop info = handle.Info;
  // Declared before setjmp so that a jump back skips no destructor; keep objects that own memory
  // above that line.
  std::vector<png_bytep> rows;
  TPngSource src{&bytes, 0};
  // A libpng error in any later call lands here a second time with a nonzero value. The pixmap may
  // then be half filled, and LoadPixmap drops it.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &src, ReadFromMemory);
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), height = png_get_image_height(png, info);
  // The pixels are allocated from the header before any are read: a few
  // damaged bytes must not claim gigabytes. No picture here comes near this.
  if (w > kMaxPngSide || height > kMaxPngSide || std::uint64_t{w} * height > kMaxPngPixels)
    png_error(png, "PNG too large");
  // These settings bring the PNG colour types to 8-bit RGBA: palettes and low-depth grey are
  // expanded, 16-bit samples cut to 8, grey spread to RGB, and alpha 255 added where there is
  // none. The pitch of Width * 4 relies on all of them.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Applies the settings above, so it must follow them and precede the reading of pixels.
  png_read_update_info(png, info);
  pixmap.Width = static_cast<int>(w);
  pixmap.Height = static_cast<int>(height);
  pixmap.Format = PF_RGBA8888;
  pixmap.Pitch = pixmap.Width * 4;
  pixmap.Pixels.assign(static_cast<std::size_t>(pixmap.Pitch) * height, 0);
  rows.resize(height);
  // The row pointers aim into Pixels, which must not be resized until reading has ended.
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixmap.Pixels.data() + y * pixmap.Pitch;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

bool EncodePng(const TPixmap& pixmap, int compression, std::vector<std::uint8_t>& out) {
  TPngHandle<false> handle;
  if (!handle.Ready()) return false;
  png_structp png = handle.Png;
  png_infop info = handle.Info;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(pixmap.Width) * 4);
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, WriteToMemory, FlushMemory);
  png_set_compression_level(png, compression);
  png_set_IHDR(png, info, pixmap.Width, pixmap.Height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixmap.Height; ++y) {
    for (int x = 0; x < pixmap.Width; ++x) {
      // ReadPixel gives 0xAARRGGBB for the pixmap's format, so no case per format is needed:
      // 0x80FF4000 is written as 255, 64, 0, 128.
      std::uint32_t c = pixmap.ReadPixel(x, y);
      row[x * 4 + 0] = (c >> 16) & 255;
      row[x * 4 + 1] = (c >> 8) & 255;
      row[x * 4 + 2] = c & 255;
      row[x * 4 + 3] = c >> 24;
    }
    png_write_row(png, row.data());
  }
  // Writes the closing chunk, without which the PNG is incomplete.
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::shared_ptr<TPixmap> LoadPixmap(const std::string& url) {
  std::vector<std::uint8_t> bytes;
  if (!LoadFileBytes(url, bytes)) return nullptr;
  auto p = std::make_shared<TPixmap>();
  if (!DecodePng(bytes, *p)) return nullptr;
  return p;
}

bool SavePixmapPNG(const std::shared_ptr<TPixmap>& pixmap, const std::string& path, int compression) {
  if (!pixmap || pixmap->Width <= 0 || pixmap->Height <= 0) return false;
  // An out-of-range level such as -1 or 12 becomes 9 rather than an error.
  if (compression < 0 || compression > 9) compression = 9;
  std::vector<std::uint8_t> bytes;
  // The whole PNG is built in memory first, so a failed encoding leaves the file at path
  // untouched.
  if (!EncodePng(*pixmap, compression, bytes)) return false;
  return ReplaceFileWith(path, bytes);
}
