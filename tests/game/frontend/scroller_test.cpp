/*
 * Checks how a text file is laid out as a picture, how a tall picture is drawn from parts and how
 * long the scroller runs. The fixture opens a screen and sets the font that row heights are
 * measured in; its helpers turn text into a picture and measure the ink of a single row. Run time
 * is read from the virtual clock, so frame counts are exact.
 */
#include <gtest/gtest.h>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "game/frontend/menu_wrapper.h"
#include "game/frontend/row_strips.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/scratch_dir.h"

namespace {

struct TScroller {
  explicit TScroller(const std::string& script = "") {
    Wrapper.Rend = OpenRendererScreen(script);
    Settings.LoadLanguage("");
    Wrapper.Settings = &Settings;
    SetImageFont(Wrapper.Rend->FontDEF);
    // Measured after the font is set, since the height depends on it; the umlauts and descenders
    // cover the tallest and lowest letters.
    RowHeight = TextHeight("\xD6\xC4\xDC\xDFpqQ_");
  }
  std::shared_ptr<TPixmap> Render(const std::string& text) {
    Dir.Write("text.txt", text);
    return Wrapper.TextToPixmap(Dir.File("text.txt"));
  }
  // The smallest box around the non-black pixels of row i of a text picture.
  TBox Row(const std::shared_ptr<TPixmap>& p, int i) {
    // The box starts inside out, so the first inked pixel sets all four edges. Without ink X1
    // stays -1 and the default box is returned, which the tests compare with for an empty row.
    TBox b{1 << 30, 1 << 30, -1, -1};
    for (int y = i * RowHeight; y < (i + 1) * RowHeight; ++y)
      for (int x = 0; x < p->Width; ++x)
        if ((p->ReadPixel(x, y) & 0xFFFFFF) != 0) {
          b.X0 = std::min(b.X0, x);
          b.Y0 = std::min(b.Y0, y);
          b.X1 = std::max(b.X1, x);
          b.Y1 = std::max(b.Y1, y);
        }
    return b.X1 < 0 ? TBox{} : b;
  }
  TScratchDir Dir{true};
  TSettings Settings;
  TMenuWrapper Wrapper;
  int RowHeight = 0;
};

}  // namespace

TEST(TextToPixmap, OneScreenWideRowPerLineCentred) {
  TScroller s;
  auto p = s.Render("AB\r\n\r\nA LONGER LINE\r\n");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Width, 320);
  EXPECT_EQ(p->Height, 3 * s.RowHeight);
  EXPECT_EQ(s.Row(p, 1), TBox{});
  for (int i : {0, 2}) {
    const TBox b = s.Row(p, i);
    // The middle of the ink may lie 3 pixels off 160, half of the 320 wide row.
    EXPECT_NEAR((b.X0 + b.X1) / 2.0, 160, 3) << i;
  }
  EXPECT_EQ(p->ReadPixel(0, 0), 0xFF000000u);
}

TEST(TextToPixmap, WrapsWideLinesAtBlanksAndGivesALongWordARowOfItsOwn) {
  TScroller s;
  // Both strings grow until they just pass 320 pixels: one has blanks to break at and needs two
  // rows, the other has none.
  std::string words, longWord = "W";
  while (TextWidth(words) <= 320) words += "WORD ";
  while (TextWidth(longWord) <= 320) longWord += "W";
  auto wrapped = s.Render(words + "\r\n");
  EXPECT_EQ(wrapped->Height, 2 * s.RowHeight);
  auto alone = s.Render("A " + longWord + " B");
  ASSERT_EQ(alone->Height, 3 * s.RowHeight);
  const TBox wide = s.Row(alone, 1);
  EXPECT_LE(wide.X0, 1);  // not cut: it fills the row
  EXPECT_GE(wide.X1, 318);
}

TEST(TextToPixmap, AnUnreadableFileShowsTheErrorTextWithItsNameAndAnEmptyFileOneEmptyRow) {
  TScroller s;
  auto missing = s.Wrapper.TextToPixmap(s.Dir.File("Data/Text/nothere.txt"));
  // The expected message is rendered as ordinary text, so the pictures match only if the message
  // names the file without its folders.
  auto written = s.Render("nothere.txt could not be read.");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(SamePixels(missing, written));
  auto empty = s.Render("");
  EXPECT_EQ(empty->Height, s.RowHeight);
  EXPECT_EQ(s.Row(empty, 0), TBox{});
}

TEST(TextToPixmap, RowsFromTheStartBlockOnAreJustifiedToTheFullWidth) {
  TScroller s;
  // With start block 1, row 0 stays centred and rows 1 to 3 are justified.
  s.Dir.Write("Data/game.ini", "[scroller]\r\nstart block = 1\r\n");
  LoadGlobalConsts();
  auto p = s.Render("A B\r\nA B\r\nABC\r\nX\r\n");
  // The constants are global and outlive this fixture, so they are loaded again without the start
  // block.
  s.Dir.Write("Data/game.ini", "");
  LoadGlobalConsts();
  const TBox centred = s.Row(p, 0), justified = s.Row(p, 1), letters = s.Row(p, 2), single = s.Row(p, 3);
  EXPECT_GT(centred.X0, 100);
  EXPECT_LE(justified.X0, 2);
  EXPECT_GE(justified.X1, 310);
  EXPECT_LE(letters.X0, 2);  // one word: its letters spread over the width
  EXPECT_GE(letters.X1, 310);
  EXPECT_LE(single.X0, 2);  // a single letter stays at the left edge
  EXPECT_LT(single.X1, 30);
}

TEST(RowStrips, RowsPastThePartSizeDrawFromTheirOwnPart) {
  TScroller s;
  // The red line at rows - 3 is row kRowsPerPart + 7, past the end of the first part.
  const int rows = TRowStrips::kRowsPerPart + 10;
  auto picture = CreatePixmap(40, rows);
  ClearPixmap(picture, 0xFF000000);
  for (int x = 0; x < 40; ++x) picture->WritePixel(x, rows - 3, 0xFFFF0000);
  TRowStrips strips(picture);
  EXPECT_EQ(strips.Parts.size(), 2u);
  ClearScreen();
  strips.Draw(*s.Wrapper.Rend, 100, 50, rows - 3);
  // 40 pixels around x 100 span 80 to 119, doubled to 160 to 239; the single row becomes two
  // screen lines.
  EXPECT_EQ(BoxOf(0xFF0000), (TBox{160, 99, 239, 100}));  // centred on (100, 50) at scale 2
  ClearScreen();
  // The row just above the red one must not pick up any of its colour.
  strips.Draw(*s.Wrapper.Rend, 100, 50, rows - 4);
  EXPECT_EQ(BoxNotOf(0x000000), TBox{});  // black is transparent
}

TEST(Scroller, RunsUntilTheLastRowHasPassedTheTopOrAKey) {
  TScroller s;
  s.Dir.Write("Data/Text/ScrollerText.txt", "ONE ROW");
  // The scroller has its own font, so the fixture's RowHeight does not apply here.
  SetImageFont(LoadImageFont(GlobalConsts.SCROLLER_FONTFILE, GlobalConsts.SCROLLER_FONTSIZE));
  const int rowHeight = TextHeight("\xD6\xC4\xDC\xDFpqQ_");
  const int start = MillisecsNow();
  EXPECT_FALSE(s.Wrapper.DisplayScroller());
  // s from 221 to 1108 + the picture's height in half rows.
  EXPECT_EQ((MillisecsNow() - start) / 16, (1108 + rowHeight - 221) * 2 + 1);
  TScroller keyed("wait 40\npress 13");
  keyed.Dir.Write("Data/Text/ScrollerText.txt", "ONE ROW");
  EXPECT_TRUE(keyed.Wrapper.DisplayScroller());
}
