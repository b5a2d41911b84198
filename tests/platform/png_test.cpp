// Pixel buffers and their PNG files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/pixmap.h"

namespace {
std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }
}  // namespace

TEST(Pixmaps, RowsAreAlignedAndFormatsConvertOnPaste) {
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
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) p->WritePixel(x, y, static_cast<std::uint32_t>(x * 50) << 24 | (y * 70) << 16 | 0x8040);
  std::string path = TempPath("tarnovex_png_roundtrip.png");
  ASSERT_TRUE(SavePixmapPNG(p, path, 9));
  auto back = LoadPixmap(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Width, 5);
  EXPECT_EQ(back->Height, 3);
  EXPECT_EQ(back->Format, PF_RGBA8888);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(back->ReadPixel(x, y), p->ReadPixel(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(Pixmaps, BadFilesAndTargetsFail) {
  EXPECT_FALSE(LoadPixmap("no/such/file.png"));
  std::string path = TempPath("tarnovex_not_a_png.png");
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fputs("\x89PNG\r\n\x1a\n truncated", f);
    std::fclose(f);
  }
  EXPECT_FALSE(LoadPixmap(path));
  std::remove(path.c_str());
  EXPECT_FALSE(SavePixmapPNG(CreatePixmap(2, 2), "no/such/folder/x.png", 9));
  EXPECT_FALSE(SavePixmapPNG(nullptr, TempPath("tarnovex_null.png"), 9));
}
