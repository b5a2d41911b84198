// Fonts: the embedded TrueType fonts rendered through the current image font.
#include "platform/font.h"
#include "tests/support/embedded_resources.h"
#include "tests/support/screen_fixture.h"

class Fonts : public TScreenTest {
 protected:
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
      EXPECT_EQ(TextWidth("AAA"), 3 * a);
      EXPECT_GE(TextHeight("x"), 10);
      EXPECT_LE(TextHeight("x"), 14);
      EXPECT_EQ(TextHeight(""), TextHeight("\xD6\xC4\xDC\xDFpqQ_"));
    }
  }
}

TEST_F(Fonts, LoadFailuresGiveNull) {
  EXPECT_FALSE(LoadImageFont("no/such/font.ttf", 10, 1));
  EXPECT_FALSE(LoadImageFont("incbin::incbin/cursor.png", 10, 1));
  EXPECT_FALSE(LoadImageFont("incbin::incbin/font.ttf", 0, 1));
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
  EXPECT_EQ(two.X0 - 5, 2 * (one.X0 - 5));
  EXPECT_EQ(two.X1 - two.X0 + 1, 2 * (one.X1 - one.X0 + 1));
  EXPECT_EQ(two.Y1 - two.Y0 + 1, 2 * (one.Y1 - one.Y0 + 1));
  EXPECT_EQ(TextWidth("H"), width) << "measures stay in font pixels";
}
