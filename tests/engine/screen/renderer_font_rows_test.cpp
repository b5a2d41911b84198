// The renderer's fonts against the 10-pixel rows that text is laid out in.
#include <gtest/gtest.h>

#include <string>

#include "engine/screen/renderer.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "tests/support/screen_probe.h"

namespace {

// Every character of the 8-bit set that has ink: Latin-1 and the
// trademark sign at 153.
std::string CharacterSet() {
  std::string all = "\x99";
  for (int c = 33; c < 256; ++c)
    if (c < 127 || c > 160) all += static_cast<char>(c);  // 160 is a blank
  return all;
}

class RendererFontRows : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenTestScreen(640, 480);
    R = TRenderer::Create(-1, -1);
    R->SetColorValue(0xFFFFFF);
  }
  // The screen rows (scale 2) that the ink of text drawn at virtual y 50 covers.
  TBox InkAt50(const std::string& text) {
    ClearScreen();
    R->DrawTxt(text, 4, 50);
    return BoxOf(0xFFFFFF);
  }
  std::unique_ptr<TRenderer> R;
};

}  // namespace

TEST_F(RendererFontRows, EveryGlyphOfEachFontInksOnlyTheRowItIsDrawnIn) {
  const std::string all = CharacterSet();
  for (const auto& [name, font] : {std::pair{"basic", R->FontDEF}, {"menu", R->FontMENU}, {"title", R->FontMENUTITLE}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(font);
    SetImageFont(font);
    EXPECT_EQ(TextHeight(""), 10);
    // The row is virtual 50..59, screen 100..119.
    for (char c : all) {
      const TBox ink = InkAt50(std::string(1, c));
      SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
      ASSERT_NE(ink, TBox{}) << "no picture";
      EXPECT_GE(ink.Y0, 100);
      EXPECT_LE(ink.Y1, 119);
    }
    // Capitals with their umlauts start at the row's top, and the tails of
    // the German lower case reach its lower rows: legible, not shrunk away.
    EXPECT_LE(InkAt50("\xC4\xD6\xDC").Y0, 103);
    EXPECT_GE(InkAt50("H").Y1 - InkAt50("H").Y0 + 1, 12) << "capitals at least 6 pixels tall";
    EXPECT_GE(InkAt50("gypq\xDF").Y1, 116);
  }
}

TEST_F(RendererFontRows, LanguageFontsAreFittedToTheRowsToo) {
  // A language naming a font the renderer did not start with: the same fit.
  R->LoadBasicFont("incbin::incbin/MenuTitle.ttf");
  SetImageFont(R->FontDEF);
  EXPECT_EQ(TextHeight(""), 10);
  const TBox ink = InkAt50(CharacterSet());
  EXPECT_GE(ink.Y0, 100);
  EXPECT_LE(ink.Y1, 119);
  R->LoadBasicFont("no/such/font.ttf");
  SetImageFont(R->FontDEF);
  EXPECT_EQ(TextHeight(""), 10) << "the embedded fallback, fitted as well";
}
