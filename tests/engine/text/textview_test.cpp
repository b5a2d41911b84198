#include <gtest/gtest.h>

#include "engine/media/resources.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "engine/text/textview.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/scratch_dir.h"

namespace {

constexpr uint32_t kBorder = 0x808080, kLeftPicture = 0x123456, kRightPicture = 0x654321;

const char* const kTwoPages =
    "^/ a comment before the first page\r\n"
    "^p\r\n"
    "^CAgreen words\r\n"
    "^g 50,200,right\r\n"
    "^cBcyan line\r\n"
    "^/ a comment between\r\n"
    "\r\n"
    "^C9wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax "
    "wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax "
    "wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax "
    "wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax wax\r\n"
    "^P\r\n"
    "^G 10,20,left\r\n"
    "on the right of the picture\r\n"
    "^E\r\n"
    "^P\r\n"
    "never read\r\n";

// A folder with the border and page pictures; the view's renderer at scale 2.
class TextViewTest : public ::testing::Test {
 protected:
  explicit TextViewTest(bool advanced = false) : Dir(true) {
    LoadGlobalConsts();  // the defaults: there is no Data/game.ini here
    WriteSolidPng("Data/Graphics/Help/help_border_top.png", 320, 8, kBorder);
    WriteSolidPng("Data/Graphics/Help/help_border_left.png", 8, 208, kBorder);
    WriteSolidPng("Data/Graphics/Help/help_border_right.png", 8, 208, kBorder);
    WriteSolidPng("Data/Graphics/Help/help_border_bottom.png", 304, 24, kBorder);
    WriteSolidPng("Data/Graphics/Help/help_image_left.png", 40, 30, kLeftPicture);
    WriteSolidPng("Data/Graphics/Help/help_image_right.png", 60, 30, kRightPicture);
    Dir.Write("Data/Text/two.txt", kTwoPages);
    Dir.Write("log.txt", "");
    Settings.Language = std::make_unique<TLanguage>();
    Settings.Language->LoadLanguage("");
    if (advanced)
      View = std::make_unique<TAdvancedTextView>();
    else
      View = std::make_unique<TTextView>();
  }
  void Start(const std::string& script = "") {
    Rend = OpenRendererScreen(script);
    View->Init(*Rend, *ResMan, Settings, "Data/Graphics/Help/");
  }

  TScratchDir Dir;
  TSettings Settings;
  std::unique_ptr<TRessourceManager> ResMan = TRessourceManager::Create();
  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TTextView> View;
};

std::vector<std::string> Texts(const TTextViewPage& page) {
  std::vector<std::string> lines;
  for (const TTextViewText& t : page.Lines) lines.push_back(t.Text);
  return lines;
}

uint32_t Palette(int i) { return static_cast<uint32_t>(kDefaultColorTable[i]); }

}  // namespace

TEST_F(TextViewTest, LoadFileReadsPagesPicturesAndMarginsUpToTheEndMark) {
  Start();
  ASSERT_TRUE(View->LoadFile("Data/Text/two.txt"));
  ASSERT_EQ(View->Pages.size(), 2u);
  EXPECT_EQ(View->MaxPage, 1);
  EXPECT_EQ(View->Color, 14);
  const TTextViewPage& first = View->Pages[0];
  ASSERT_EQ(first.Lines.size(), 4u);
  EXPECT_EQ(Texts(first)[0], "^CAgreen words");
  EXPECT_EQ(Texts(first)[1], "^cBcyan line");
  EXPECT_EQ(Texts(first)[2], "");
  ASSERT_EQ(first.Images.size(), 1u);
  EXPECT_EQ(first.Images[0].X, 200);
  EXPECT_EQ(first.Images[0].Y, 50);
  // 30 pixels from y 50 cover rows 4..7; on the right: 320 - 200 + 6 - 8.
  for (int r = 0; r < 25; ++r) {
    EXPECT_EQ(first.MarginRight[r], r >= 4 && r <= 7 ? 118 : 2) << r;
    EXPECT_EQ(first.MarginLeft[r], 2) << r;
  }
  const TTextViewPage& second = View->Pages[1];
  EXPECT_EQ(Texts(second), (std::vector<std::string>{"on the right of the picture"}));
  ASSERT_EQ(second.Images.size(), 1u);
  // 40 wide at x 20, rows 0..3: 20 + 40 + 6 - 8.
  for (int r = 0; r < 25; ++r) EXPECT_EQ(second.MarginLeft[r], r <= 3 ? 58 : 2) << r;
}

TEST_F(TextViewTest, TextOrPictureBeforeTheFirstPageIsASyntaxError) {
  struct Case {
    const char* text;
    const char* logged;
  } cases[] = {
      {"first words\r\n^P\r\nlater\r\n", "Text vor Beginn der ersten Seite"},
      {"^G 10,10,left\r\n^P\r\n", "Grafik vor Beginn der ersten Seite"},
  };
  for (const Case& c : cases) {
    Dir.Write("Data/Text/bad.txt", c.text);
    Dir.Write("log.txt", "");
    Start("wait 2\npress 32\nwait 2");  // the message box waits for a key
    EXPECT_FALSE(View->LoadFile("Data/Text/bad.txt"));
    EXPECT_TRUE(View->Pages.empty());
    EXPECT_EQ(View->MaxPage, 0);
    const std::string line = "Syntaxfehler in \"Data/Text/bad.txt\": " + std::string(c.logged) + "\r\n";
    const std::string log = Dir.Read("log.txt");
    ASSERT_GE(log.size(), line.size());
    EXPECT_EQ(log.substr(log.size() - line.size()), line);
  }
  EXPECT_FALSE(View->LoadFile("Data/Text/missing.txt"));
}

TEST_F(TextViewTest, AFileEndingAtOnceHasNoPagesAndShowLoopReturns) {
  Dir.Write("Data/Text/empty.txt", "^e\r\n^P\r\ntext\r\n");
  Start();
  ASSERT_TRUE(View->LoadFile("Data/Text/empty.txt"));
  EXPECT_EQ(View->MaxPage, -1);
  View->ShowLoop(1);  // no script: it must not wait
}

TEST_F(TextViewTest, DrawPageFlowsTextAroundPicturesInTheColoursOfTheCodes) {
  Start();
  ASSERT_TRUE(View->LoadFile("Data/Text/two.txt"));
  View->DrawPage(0);
  EXPECT_EQ(ScreenRGB(1, 1), kBorder);
  EXPECT_EQ(ScreenRGB(100, 300), Palette(4));  // the page background
  // Row r is drawn at virtual y 10 + 10 r, physical 20 + 20 r.
  const TBox green = BoxOf(Palette(10)), cyan = BoxOf(Palette(11));
  EXPECT_GE(green.Y0, 20);
  EXPECT_LT(green.Y1, 44);
  EXPECT_GE(green.X0, 20);  // x 8 + margin 2, physical 20
  EXPECT_LE(green.X0, 24);
  EXPECT_GE(cyan.Y0, 40);
  EXPECT_LT(cyan.Y1, 64);
  // The long line starts on row 3 (the empty line took row 2), narrows beside
  // the right picture (rows 4..7: up to x 8 + 2 + 184) and widens after it.
  const uint32_t blue = Palette(9);
  EXPECT_EQ(BoxOfInRows(blue, 0, 59), TBox{});
  EXPECT_GT(BoxOfInRows(blue, 60, 99).X1, 500);
  const TBox beside = BoxOfInRows(blue, 120, 159);
  EXPECT_LE(beside.X1, 388);
  EXPECT_GT(beside.X1, 330);
  EXPECT_GT(BoxOfInRows(blue, 180, 199).X1, 500);
  EXPECT_EQ(BoxOf(kRightPicture), (TBox{400, 100, 519, 159}));
  // "1/2" in palette 13, ending at x 294 (physical 588).
  const TBox number = BoxOf(Palette(13));
  EXPECT_LE(number.X1, 587);
  EXPECT_GE(number.X1, 578);
  EXPECT_GE(number.Y0, 452);
  EXPECT_EQ(Rend->GetColorValue(), 0xFFFFFF);

  // The colour carries over to the next page until another code.
  View->DrawPage(1);
  const TBox text = BoxOf(blue);
  EXPECT_GE(text.X0, 132);  // x 8 + margin 58
  EXPECT_LE(text.X0, 136);
  EXPECT_LT(text.Y1, 44);
  EXPECT_EQ(BoxOf(kLeftPicture), (TBox{40, 20, 119, 79}));
}

TEST_F(TextViewTest, DefaultsStandInForAZeroLineHeightAndRowCount) {
  Dir.Write("Data/game.ini", "[text view]\nline height = 0\nmaximum lines = 0\n");
  LoadGlobalConsts();
  Dir.Write("Data/Text/code.txt", "^P\r\n^G 50,200,right\r\nplain ^C\r\n^C\r\nafter\r\n");
  Start();
  ASSERT_TRUE(View->LoadFile("Data/Text/code.txt"));
  ASSERT_EQ(View->Pages[0].MarginRight.size(), 25u);
  EXPECT_EQ(View->Pages[0].MarginRight[4], 118);
  View->Color = 3;
  View->DrawPage(0);
  EXPECT_EQ(View->Color, 14);  // a code without its digit: the default text colour
  EXPECT_NE(BoxOf(Palette(14)).X1, -1);
  LoadGlobalConsts();
}

TEST_F(TextViewTest, ShowLoopTurnsPagesWithinTheFile) {
  struct Case {
    const char* script;
    int32_t page;
  } cases[] = {
      {"wait 1\npress 39\nwait 2\npress 27", 1},
      {"wait 1\npress 34\nwait 2\npress 40\nwait 2\npress 27", 1},  // stays on the last
      {"wait 1\npress 40\nwait 2\npress 37\nwait 2\npress 38\nwait 2\npress 27", 0},
  };
  for (const Case& c : cases) {
    Start(std::string(c.script) + "\nwait 2");
    ASSERT_TRUE(View->LoadFile("Data/Text/two.txt"));
    View->ShowLoop(1);
    EXPECT_EQ(View->CurrentPage, c.page) << c.script;
  }
  // Reopened where it was left.
  Start("wait 1\npress 27\nwait 2");
  View->ShowLoop(0);
  EXPECT_EQ(View->CurrentPage, 0);
}

TEST_F(TextViewTest, AViewWhoseFileFailedStillLeavesWithEsc) {
  Start("wait 3\npress 27\nwait 2");
  EXPECT_FALSE(View->LoadFile("Data/Text/missing.txt"));
  View->ShowLoop(1);
  EXPECT_EQ(ScreenRGB(1, 1), kBorder);
}

class AdvancedTextViewTest : public TextViewTest {
 protected:
  AdvancedTextViewTest() : TextViewTest(true) {}
};

TEST_F(AdvancedTextViewTest, ReloadReadsPicturesAgainAndF5KeepsThePage) {
  Start("wait 1\npress 39\nwait 2\npress 116\nwait 2\npress 27\nwait 2");
  ASSERT_TRUE(View->LoadFile("Data/Text/two.txt"));
  const std::shared_ptr<TImage> before = View->Pages[0].Images[0].Image;
  View->ShowLoop(1);
  EXPECT_EQ(View->CurrentPage, 1);
  EXPECT_NE(View->Pages[0].Images[0].Image, before);  // loaded afresh by F5
  EXPECT_EQ(static_cast<TAdvancedTextView&>(*View).TextFileName, "Data/Text/two.txt");
}

TEST_F(AdvancedTextViewTest, F5EndsTheViewWhenThePagesAreGone) {
  Start("wait 1\npress 39\nwait 2\npress 116\nwait 2");
  ASSERT_TRUE(View->LoadFile("Data/Text/two.txt"));
  Dir.Write("Data/Text/two.txt", "^/ only a comment\r\n");
  View->ShowLoop(1);  // no Esc in the script: F5 must end it
  EXPECT_EQ(View->MaxPage, -1);
}

TEST_F(AdvancedTextViewTest, F5OnAShorterFileKeepsThePageInside) {
  Start("wait 1\npress 39\nwait 2\npress 116\nwait 2\npress 27\nwait 2");
  ASSERT_TRUE(View->LoadFile("Data/Text/two.txt"));
  Dir.Write("Data/Text/two.txt", "^P\r\nonly page\r\n");
  View->ShowLoop(1);
  EXPECT_EQ(View->MaxPage, 0);
  EXPECT_EQ(View->CurrentPage, 0);
}

TEST_F(TextViewTest, AWordWiderThanItsRowIsBrokenAtTheRowsWidth) {
  Dir.Write("Data/Text/long.txt", "^P\r\n^C9" + std::string(150, 'W') + " ^CAafter\r\n");
  Start();
  ASSERT_TRUE(View->LoadFile("Data/Text/long.txt"));
  View->DrawPage(0);
  // The row ends at x 8 + 304 - 2 = 310, physical 620; the word goes on over
  // the next rows, and the text after it follows on the row where it ends.
  const TBox blue = BoxOf(Palette(9));
  EXPECT_LE(blue.X1, 620);
  EXPECT_GE(blue.X1, 590);
  EXPECT_GE(blue.Y1, 60);  // at least three rows
  const TBox green = BoxOf(Palette(10));
  ASSERT_NE(green.X1, -1);
  EXPECT_GE(green.Y0, blue.Y1 - 20);
  EXPECT_LE(green.X1, 620);
}

TEST_F(TextViewTest, AWordThatExactlyFillsTheRestOfItsRowStaysOnIt) {
  Start();
  // The row is made exactly as wide as "a " and "b" with the two margins.
  const int32_t width = 2 + TextWidth("a ") + TextWidth("b") + 2;
  Dir.Write("Data/game.ini", "[text view]\nwindow width = " + std::to_string(width) + "\n");
  LoadGlobalConsts();
  Dir.Write("Data/Text/fit.txt", "^P\r\n^C9a ^CAb\r\n^C9a ^CAbb\r\n");
  ASSERT_TRUE(View->LoadFile("Data/Text/fit.txt"));
  View->DrawPage(0);
  // Row 0 (physical 20..39) holds the fitting "b"; the longer "bb" of the
  // second line moves from row 1 to row 2.
  EXPECT_NE(BoxOfInRows(Palette(10), 20, 39).X1, -1);
  EXPECT_EQ(BoxOfInRows(Palette(10), 40, 59).X1, -1);
  EXPECT_NE(BoxOfInRows(Palette(10), 60, 79).X1, -1);
  LoadGlobalConsts();
}

TEST_F(TextViewTest, PictureLinesAndMarginsAtTheEndsOfTheIntRange) {
  Dir.Write("Data/game.ini", "[text view]\ndefault margin left = 2147483647\n");
  LoadGlobalConsts();
  Dir.Write("Data/Text/far.txt",
            "^P\r\n^G 2147483647,2147483647,right\r\n^G -2147483648,-2147483648,left\r\n"
            "^G -2147483648,151,left\r\n^G 40,-2147483648,left\r\nsome words\r\n");
  Start();
  ASSERT_TRUE(View->LoadFile("Data/Text/far.txt"));
  const TTextViewPage& page = View->Pages[0];
  for (int32_t m : page.MarginRight) EXPECT_EQ(m, 2);
  for (int32_t m : page.MarginLeft) EXPECT_EQ(m, 2147483647);
  View->DrawPage(0);  // no row has room: a character a row, drawn far outside
  EXPECT_EQ(ScreenRGB(100, 300), Palette(4));
  LoadGlobalConsts();
}
