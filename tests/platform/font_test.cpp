// Fonts: the embedded TrueType fonts rendered through the current image font.
#include "platform/font.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stream.h"
#include "tests/support/embedded_resources.h"
#include "tests/support/memory_bound.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_fixture.h"

class Fonts : public TScreenTest {
 protected:
  // The base sets up the screen, and the resources must be registered before a test loads an
  // "incbin::" name.
  void SetUp() override {
    TScreenTest::SetUp();
    RegisterTestResources();
  }
};

TEST_F(Fonts, EmbeddedFontsLoadAndMeasure) {
  for (const char* url : {"incbin::incbin/font.ttf", "incbin::incbin/menufont.ttf", "incbin::incbin/MenuTitle.ttf"}) {
    for (int style : {1, SMOOTHFONT}) {
      auto font = LoadImageFont(url, 10, style);
      ASSERT_TRUE(font) << url;
      SetImageFont(font);
      EXPECT_EQ(GetImageFont(), font);
      int a = TextWidth("A");
      EXPECT_GT(a, 3) << url;
      // Holds only while every A advances by the same whole number of pixels, with no kerning or
      // rounding between them.
      EXPECT_EQ(TextWidth("AAA"), 3 * a);
      EXPECT_GE(TextHeight("x"), 10);
      EXPECT_LE(TextHeight("x"), 14);
      // The height belongs to the font, not the text: an empty string measures the same as umlauts
      // and descenders.
      EXPECT_EQ(TextHeight(""), TextHeight("\xD6\xC4\xDC\xDFpqQ_"));
    }
  }
}

// Draws each character alone on a cleared screen and measures the box of its ink. With the text at
// y 10 and a line of 16, the ink must stay within rows 10 to 25.
TEST_F(Fonts, AFontForALineKeepsTheInkOfEveryCharacterInsideIt) {
  // Byte 153, the trademark sign, is put in by hand because the loop below leaves out 127 to 160.
  std::string all = "\x99";
  for (int c = 33; c < 256; ++c)
    if (c < 127 || c > 160) all += static_cast<char>(c);  // 160 is a blank
  struct TCase {
    int Line, Style;
  } cases[] = {{10, 1}, {16, 1}, {20, SMOOTHFONT}};
  for (const char* url : {"incbin::incbin/font.ttf", "incbin::incbin/menufont.ttf", "incbin::incbin/MenuTitle.ttf"}) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(url) + " line " + std::to_string(c.Line));
      auto font = LoadImageFontInLine(url, c.Line, c.Style);
      ASSERT_TRUE(font);
      SetImageFont(font);
      EXPECT_EQ(TextHeight(""), c.Line);
      // Starts below any screen row, so the first character's ink replaces it.
      int highest = 1 << 30;
      for (char ch : all) {
        ClearScreen();
        DrawText(std::string(1, ch), 4, 10);
        const TBox ink = BoxNotOf(0x000000);
        // A character without ink has no box to compare, so the test stops here.
        ASSERT_NE(ink, TBox{}) << static_cast<int>(static_cast<unsigned char>(ch));
        EXPECT_GE(ink.Y0, 10) << static_cast<int>(static_cast<unsigned char>(ch));
        EXPECT_LE(ink.Y1, 10 + c.Line - 1) << static_cast<int>(static_cast<unsigned char>(ch));
        highest = std::min(highest, ink.Y0);
      }
      // The tallest accent starts at the top: text sits where it is drawn.
      // (Smoothed edges too faint for the mask's alpha test leave no pixel.)
      if (c.Style == 1) {
        EXPECT_EQ(highest, 10);
      }
    }
  }
  EXPECT_FALSE(LoadImageFontInLine("no/such/font.ttf", 10, 1));
  EXPECT_FALSE(LoadImageFontInLine("incbin::incbin/font.ttf", 0, 1));
}

TEST_F(Fonts, LoadFailuresGiveNull) {
  EXPECT_FALSE(LoadImageFont("no/such/font.ttf", 10, 1));
  // This resource exists but is a picture, so the failure comes from its content and not from a
  // missing file.
  EXPECT_FALSE(LoadImageFont("incbin::incbin/cursor.png", 10, 1));
  EXPECT_FALSE(LoadImageFont("incbin::incbin/font.ttf", 0, 1));
  // With no current font, measuring gives 0 instead of failing.
  SetImageFont(nullptr);
  EXPECT_EQ(TextWidth("abc"), 0);
  EXPECT_EQ(TextHeight("abc"), 0);
}

TEST_F(Fonts, TrademarkSignAndLatin1LettersReachTheFont) {
  SetImageFont(LoadImageFont("incbin::incbin/font.ttf", 10, 1));
  EXPECT_GT(TextWidth("\x99"), 3) << "byte 153 is the trademark sign";
  EXPECT_GT(TextWidth("\xE9"), 3);
  EXPECT_EQ(TextWidth("\x81"), 0) << "control codes have no glyph";
  SetColor(255, 255, 0);
  // A width alone does not show that a glyph is drawn, so the sign's colour is looked for on the
  // screen too.
  DrawText("\x99", 10, 10);
  EXPECT_NE(BoxOf(0xFFFF00), TBox{});
}

TEST_F(Fonts, TextTakesTheColourAndScaleStretchesGlyphsNotThePosition) {
  SetImageFont(LoadImageFont("incbin::incbin/font.ttf", 10, 1));
  SetColor(0, 255, 0);
  DrawText("H", 5, 5);
  TBox one = BoxOf(0x00FF00);
  int width = TextWidth("H");
  ASSERT_NE(one, TBox{});
  EXPECT_GE(one.X0, 5);
  EXPECT_LT(one.X0, 8);
  ClearScreen();
  SetScale(2.0f, 2.0f);
  DrawText("H", 5, 5);
  TBox two = BoxOf(0x00FF00);
  // Only the gap between the text position and the ink doubles: ink starting at x 6 for text at 5
  // starts at 7 when scaled.
  EXPECT_EQ(two.X0 - 5, 2 * (one.X0 - 5));
  // The box edges are inclusive, hence the + 1: columns 6 to 10 are 5 pixels and must become 10.
  EXPECT_EQ(two.X1 - two.X0 + 1, 2 * (one.X1 - one.X0 + 1));
  EXPECT_EQ(two.Y1 - two.Y0 + 1, 2 * (one.Y1 - one.Y0 + 1));
  EXPECT_EQ(TextWidth("H"), width) << "measures stay in font pixels";
}

namespace {

// The embedded font with its units per em patched to 16: every glyph then
// comes out many times larger than the size asked for.
std::string FontWithUnitsPerEm(uint16_t units) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(LoadFileBytes("incbin::incbin/font.ttf", bytes));
  const auto u16 = [&](std::size_t at) { return static_cast<uint32_t>(bytes[at] << 8 | bytes[at + 1]); };
  const auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
  const uint32_t tables = u16(4);
  for (uint32_t i = 0; i < tables; ++i) {
    // The directory's 16-byte records follow a 12-byte header, so record 2 starts at byte 44. Each
    // holds a four-letter tag first and its table's offset at byte 8.
    const std::size_t record = 12 + 16 * i;
    if (std::string(bytes.begin() + record, bytes.begin() + record + 4) != "head") continue;
    const std::size_t head = u32(record + 8);
    // The units per em are the two bytes at offset 18 of the "head" table.
    bytes[head + 18] = static_cast<uint8_t>(units >> 8);
    bytes[head + 19] = static_cast<uint8_t>(units);
  }
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST_F(Fonts, GlyphsLargerThanTheGlyphPictureAreLeftOutAndAFontsMemoryIsBounded) {
  TScratchDir dir(true);
  dir.Write("huge.ttf", FontWithUnitsPerEm(16));
  for (int size : {16, 45}) {
    for (int style : {1, SMOOTHFONT}) {
      SCOPED_TRACE(std::to_string(size) + " " + std::to_string(style));
      // Unbounded, size 45 takes over 2 GB for its glyph pictures.
      EXPECT_TRUE(RunsWithinMemory(std::size_t{256} << 20, [&] { LoadImageFont("huge.ttf", size, style); }));
      // The font loaded under the 256 MB limit was not kept, so it is loaded again for drawing.
      auto font = LoadImageFont("huge.ttf", size, style);
      ASSERT_TRUE(font);
      SetImageFont(font);
      // Every character drawn: none may reach outside the glyph picture.
      std::string all;
      for (int c = 32; c < 256; ++c) all += static_cast<char>(c);
      DrawText(all, 0, 0);
      EXPECT_GT(TextWidth("A"), 0);  // the advances stay
    }
  }
  // Leaves no oversized font current after the test.
  SetImageFont(nullptr);
}
