// Pixel buffers and their PNG files.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "platform/pixmap.h"
#include "tests/support/memory_bound.h"

namespace {
// Only builds the path; each test that writes such a file removes it again itself.
std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }
}  // namespace

TEST(Pixmaps, RowsAreAlignedAndFormatsConvertOnPaste) {
  // Three pixels of 3 bytes make 9 bytes a row, which the alignment of 4 rounds up to a pitch of
  // 12; two rows give the 24 bytes.
  auto rgb = CreatePixmap(3, 2, PF_RGB888, 4);
  ASSERT_TRUE(rgb);
  EXPECT_EQ(rgb->Pitch, 12);
  EXPECT_EQ(rgb->Pixels.size(), 24u);
  ClearPixmap(rgb, 0x80123456);
  EXPECT_EQ(rgb->ReadPixel(2, 1), 0xFF123456u) << "no alpha channel: opaque";
  auto bgra = CreatePixmap(4, 4, PF_BGRA8888);
  ClearPixmap(bgra, 0xFF000000);
  PastePixmap(bgra, rgb, 2, 3);  // clipped to the bottom-right 2 x 1
  EXPECT_EQ(bgra->ReadPixel(2, 3), 0xFF123456u);
  EXPECT_EQ(bgra->ReadPixel(3, 3), 0xFF123456u);
  EXPECT_EQ(bgra->ReadPixel(1, 3), 0xFF000000u);
  EXPECT_EQ(bgra->ReadPixel(2, 2), 0xFF000000u);
  EXPECT_EQ(bgra->PixelPtr(2, 3)[0], 0x56) << "blue first";
}

TEST(Pixmaps, PngRoundTripKeepsEveryChannel) {
  auto p = CreatePixmap(5, 3, PF_BGRA8888);
  // Alpha runs from 0 to 200 with x and red from 0 to 140 with y, while green stays 0x80 and blue
  // 0x40, so swapped channels would show. The cast comes before the shift because 200 << 24 does
  // not fit a signed int. In column 0 alpha is 0, and the colour there must survive too.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) p->WritePixel(x, y, static_cast<std::uint32_t>(x * 50) << 24 | (y * 70) << 16 | 0x8040);
  std::string path = TempPath("tarnovex_png_roundtrip.png");
  ASSERT_TRUE(SavePixmapPNG(p, path, 9));
  auto back = LoadPixmap(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Width, 5);
  EXPECT_EQ(back->Height, 3);
  // Saved from BGRA, loaded as RGBA: the byte order differs, so the pixels are compared through
  // ReadPixel, which gives the same ARGB value for either format.
  EXPECT_EQ(back->Format, PF_RGBA8888);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(back->ReadPixel(x, y), p->ReadPixel(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(Pixmaps, BadFilesAndTargetsFail) {
  EXPECT_FALSE(LoadPixmap("no/such/file.png"));
  std::string path = TempPath("tarnovex_not_a_png.png");
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    // The signature is complete, so a check of the first eight bytes alone would let this file
    // through; loading has to fail on what follows.
    std::fputs("\x89PNG\r\n\x1a\n truncated", f);
    std::fclose(f);
  }
  EXPECT_FALSE(LoadPixmap(path));
  std::remove(path.c_str());
  EXPECT_FALSE(SavePixmapPNG(CreatePixmap(2, 2), "no/such/folder/x.png", 9));
  EXPECT_FALSE(SavePixmapPNG(nullptr, TempPath("tarnovex_null.png"), 9));
}

namespace {

// Appends one PNG chunk to png: the length, the type, the data and the CRC, both numbers with the
// high byte first. The length counts the data only, but the CRC covers type and data together,
// hence the joined body.
void Chunk(std::string& png, const char* type, const std::string& data) {
  const uint32_t n = static_cast<uint32_t>(data.size());
  for (int s = 24; s >= 0; s -= 8) png += static_cast<char>(n >> s);
  const std::string body = std::string(type, 4) + data;
  png += body;
  const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
  for (int s = 24; s >= 0; s -= 8) png += static_cast<char>(crc >> s);
}

// The signature and a header claiming width x height RGBA pixels, then the end.
std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n", 8), head;
  for (uint32_t v : {width, height})
    for (int s = 24; s >= 0; s -= 8) head += static_cast<char>(v >> s);
  // Bit depth 8 and colour type 6 (RGBA), then three zeros. The length is given because a plain C
  // string would end at the first zero, and the header must be 13 bytes.
  head += std::string("\x08\x06\x00\x00\x00", 5);
  Chunk(png, "IHDR", head);
  Chunk(png, "IEND", "");
  return png;
}

}  // namespace

TEST(Pixmaps, AHeaderClaimingAHugePictureIsRefusedBeforeAnythingIsAllocated) {
  const std::string path = TempPath("tarnovex_huge_header.png");
  // Unrefused, each of these allocates gigabytes before reading a pixel.
  for (const auto& [w, h] : {std::pair{19456u, 32261u}, {32768u, 32768u}, {16385u, 16u}, {8193u, 8192u}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
      // At four bytes a pixel, 32768 x 32768 is 2^32 bytes, which wraps to 0 in 32-bit arithmetic,
      // so a size limit has to be checked without such a product.
      const std::string png = PngClaiming(w, h);
      std::fwrite(png.data(), 1, png.size(), f);
      std::fclose(f);
    }
    EXPECT_TRUE(RunsWithinMemory(std::size_t{64} << 20, [&] {
      if (LoadPixmap(path)) std::_Exit(4);  // damaged: it must not load
    }));
  }
  std::remove(path.c_str());
}
