#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/gui/widgets.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/scratch_dir.h"

namespace {

struct TEditRun {
  int32_t Result;
  std::string Text;
};

// Edits `text` in a 100-pixel field under the script; the script's first line
// runs at the field's first key poll, so scripts begin with a wait.
TEditRun Edit(const std::string& text, const std::string& script, int32_t filter = 0, int32_t w = 100) {
  auto rend = OpenRendererScreen(script);
  auto edit = TEdit::Create(10, 10, w, 10, 0xFFFFFF, 0x000000, *rend);
  edit->Text = text;
  edit->Filter = filter;
  const int32_t result = edit->EditText();
  return {result, edit->Text};
}

}  // namespace

TEST(EditText, KeysEditAroundTheCaret) {
  struct Case {
    const char* what;
    std::string text, script;
    int32_t result;
    std::string expected;
  } cases[] = {
      {"Left twice, Backspace, Enter", "abc", "wait 1\npress 37\nwait 2\npress 37\nwait 2\ntype \\b\nwait 2\ntype \\n",
       13, "bc"},
      {"the same, then Esc", "abc", "wait 1\npress 37\nwait 2\npress 37\nwait 2\ntype \\b\nwait 2\ntype \\e", 27,
       "abc"},
      {"Backspace at the start changes nothing", "abc",
       "wait 1\npress 36\nwait 2\ntype \\b\nwait 2\ntype x\nwait 2\ntype \\n", 13, "xabc"},
      {"Home, Delete, End, a letter", "abc",
       "wait 1\npress 36\nwait 2\npress 46\nwait 2\npress 35\nwait 2\ntype d\nwait 2\ntype \\n", 13, "bcd"},
      {"Delete at the end changes nothing", "abc", "wait 1\npress 46\nwait 2\ntype \\n", 13, "abc"},
      {"Right past the end, then a letter", "ab",
       "wait 1\npress 37\nwait 2\npress 39\nwait 2\npress 39\nwait 2\ntype c\\n", 13, "abc"},
      {"Tab accepts like Enter", "abc", "wait 1\ntype xy\\t", 13, "abcxy"},
      {"Esc after typing restores", "abc", "wait 1\ntype xyz\\e", 27, "abc"},
  };
  for (const Case& c : cases) {
    TEditRun r = Edit(c.text, c.script);
    EXPECT_EQ(r.Result, c.result) << c.what;
    EXPECT_EQ(r.Text, c.expected) << c.what;
  }
}

TEST(EditText, DigitFilterIgnoresLettersButKeepsBackspace) {
  TEditRun r = Edit("", "wait 1\ntype a1b2\\b3\\n", 1);
  EXPECT_EQ(r.Result, 13);
  EXPECT_EQ(r.Text, "13");
}

TEST(EditText, HasNoLengthLimitAndScrollsToKeepTheCaretInTheField) {
  const std::string typed = "a quick brown fox jumps over the lazy dog";
  TScratchDir dir;
  const std::string end = dir.File("end.png"), home = dir.File("home.png");
  // Field x 10..49 virtual, 20..99 physical.
  auto rend = OpenRendererScreen("wait 1\ntype " + typed + "\nwait 50\nsnap " + end + "\npress 36\nwait 3\nsnap " +
                                 home + "\ntype \\n");
  auto edit = TEdit::Create(10, 10, 40, 10, 0xFFFFFF, 0x000000, *rend);
  ASSERT_GT(TextWidth(typed), 40);
  EXPECT_EQ(edit->EditText(), 13);
  EXPECT_EQ(edit->Text, typed);

  const TBox atEnd = BoxOfIn(LoadPixmap(end), 0xFFFFFF);
  EXPECT_GE(atEnd.X0, 20);  // clipped to the field
  EXPECT_GE(atEnd.X1, 96);  // the last letters and the caret at the right edge
  EXPECT_LE(atEnd.X1, 101);
  const TBox atHome = BoxOfIn(LoadPixmap(home), 0xFFFFFF);
  EXPECT_LE(atHome.X0, 21);  // caret and text start at the field's left edge
  EXPECT_GE(atHome.X1, 96);  // and the text fills the field
}

TEST(EditText, HeldDeleteRemovesOnceThenEveryFrameAfterTwentyOne) {
  // Held for 30 polls: one at once, then one in each of the polls 22..30.
  TEditRun r =
      Edit("abcdefghijklmnopqrstuvwxyz", "wait 1\npress 36\nwait 2\ndown 46\nwait 30\nup 46\nwait 2\ntype \\n");
  EXPECT_EQ(r.Result, 13);
  EXPECT_EQ(r.Text, "klmnopqrstuvwxyz");
}

namespace {

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) items.push_back("item " + std::to_string(i));
  return items;
}

}  // namespace

TEST(ListBoxFocus, NavigationKeysMoveSelectionAndTopRow) {
  // 30 items, 14 rows visible. Keys are separate presses, two frames apart.
  struct Case {
    const char* keys;
    int32_t start, result, sel, top;
  } cases[] = {
      {"35 13", 0, 13, 29, 16},                                // End shows rows 16..29
      {"35 33 13", 0, 13, 15, 15},                             // End, PgUp
      {"35 33 33 33 9", 0, 9, 0, 0},                           // PgUp raised to 0 at the top
      {"34 13", 0, 13, 14, 1},                                 // PgDn
      {"35 34 13", 0, 13, 29, 16},                             // PgDn at the end stays
      {"38 13", 0, 13, 0, 0},                                  // Up at the top stays
      {"35 40 13", 0, 13, 29, 16},                             // Down at the end stays
      {"35 36 13", 0, 13, 0, 0},                               // Home
      {"40 40 38 13", 0, 13, 1, 0},  {"35 27", 3, 27, 3, 16},  // Esc restores the selection, not the top row
  };
  for (const Case& c : cases) {
    std::string script = "wait 1\n";
    std::istringstream keys(c.keys);
    for (std::string k; keys >> k;) script += "press " + k + "\nwait 2\n";
    auto rend = OpenRendererScreen(script);
    auto box = TListBox::Create(10, 10, 100, 140, *rend, 10);
    box->SetItems(Numbered(30));
    box->SelItem = c.start;
    EXPECT_EQ(box->MaxLines, 14);
    EXPECT_EQ(box->Focus(), c.result) << c.keys;
    EXPECT_EQ(box->SelItem, c.sel) << c.keys;
    EXPECT_EQ(box->TopItem, c.top) << c.keys;
    EXPECT_EQ(box->Changed(), std::string(c.keys).size() > 2 ? 1 : 0) << c.keys;
    EXPECT_EQ(box->Changed(), 0) << c.keys;
  }
}

TEST(ListBoxFocus, HeldDownRepeatsAfterTwentyThenEveryFourFrames) {
  // Held for 30 polls: moves at polls 1, 21, 25 and 29.
  auto rend = OpenRendererScreen("wait 1\ndown 40\nwait 30\nup 40\nwait 2\npress 13\nwait 2");
  auto box = TListBox::Create(10, 10, 100, 140, *rend, 10);
  box->SetItems(Numbered(30));
  EXPECT_EQ(box->Focus(), 13);
  EXPECT_EQ(box->SelItem, 4);
}

TEST(ListBoxFocus, EmptyListSelectsNothing) {
  auto rend = OpenRendererScreen("wait 1\npress 35\nwait 2\npress 34\nwait 2\npress 13\nwait 2");
  auto box = TListBox::Create(10, 10, 100, 140, *rend, 10);
  EXPECT_EQ(box->Focus(), 13);
  EXPECT_EQ(box->SelItem, -1);
  EXPECT_EQ(box->GetSelected(), "");
  box->SetItems({"a", "b"});
  EXPECT_EQ(box->SelItem, 0);
  EXPECT_EQ(box->GetSelected(), "a");
}

TEST(ListBoxDraw, RowsAndTheBarOfTheFocus) {
  auto rend = OpenRendererScreen();
  auto box = TListBox::Create(10, 20, 100, 30, *rend, 10);
  box->SetItems(Numbered(5));
  box->SelItem = 1;
  box->Draw(1);
  const uint32_t blue = static_cast<uint32_t>(rend->PaletteColor(1));
  const uint32_t grey = static_cast<uint32_t>(rend->PaletteColor(7));
  EXPECT_EQ(BoxOf(blue), (TBox{20, 60, 219, 79}));  // the bar over row 1, scale 2
  box->Draw(0);
  EXPECT_EQ(BoxOf(grey), (TBox{20, 60, 219, 79}));
  EXPECT_EQ(BoxOf(blue), TBox{});
  // The frame: one black virtual pixel around the box.
  EXPECT_EQ(ScreenRGB(18, 38), 0x000000u);
  EXPECT_EQ(rend->GetColorValue(), 0xFFFFFF);
}

TEST(ComboBox, ClosedShowsOneLineAndFocusOpensTheList) {
  TScratchDir dir;
  const std::string open = dir.File("open.png");
  auto rend = OpenRendererScreen("wait 1\nsnap " + open + "\npress 40\nwait 2\npress 27\nwait 2");
  auto combo = TComboBox::Create(10, 20, 100, 50, *rend, 10);
  combo->SetItems(Numbered(5));
  ClearScreen();
  combo->Draw(0);
  const uint32_t back = static_cast<uint32_t>(rend->PaletteColor(GlobalConsts.WIN_BACKCOLOR));
  EXPECT_EQ(BoxOf(back).Y1, 59);  // one row of 10 virtual pixels from y 20
  EXPECT_EQ(combo->GetText(), "item 0");
  EXPECT_EQ(combo->Focus(), 27);
  EXPECT_EQ(combo->GetText(), "item 0");
  EXPECT_EQ(combo->Changed(), 1);
  // While focused the whole list of 50 pixels shows, with its bar.
  std::shared_ptr<TPixmap> shot = LoadPixmap(open);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->ReadPixel(200, 130) & 0xFFFFFF, back);
  EXPECT_EQ(shot->ReadPixel(200, 42) & 0xFFFFFF, static_cast<uint32_t>(rend->PaletteColor(1)));
}

TEST(ButtonFocus, ReturnsTheNextKeyAndDrawsTheFocusFrame) {
  TScratchDir dir;
  const std::string shot = dir.File("button.png");
  auto rend = OpenRendererScreen("wait 1\nsnap " + shot + "\npress 9\nwait 2");
  auto button = TButton::Create("OK", 10, 10, 30, 12, *rend);
  EXPECT_EQ(button->Focus(), 9);
  std::shared_ptr<TPixmap> p = LoadPixmap(shot);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ReadPixel(20, 20) & 0xFFFFFF, 0x000000u);  // black frame
  EXPECT_EQ(p->ReadPixel(22, 22) & 0xFFFFFF, static_cast<uint32_t>(rend->PaletteColor(15)));
  EXPECT_EQ(p->ReadPixel(28, 30) & 0xFFFFFF, static_cast<uint32_t>(rend->PaletteColor(7)));  // left of "OK"
  EXPECT_EQ(p->ReadPixel(76, 40) & 0xFFFFFF, static_cast<uint32_t>(rend->PaletteColor(8)));
}

// Each row's glyphs, tails included, stay inside their own 10-pixel row, and the
// selected row's text shows on its bar.
// The box around the pixels of that colour inside the list's inner area
// (screen x 20..219 at scale 2), within rows y0..y1; the black frame is outside.
TBox InkInList(const std::shared_ptr<TPixmap>& screen, uint32_t rgb, int y0, int y1) {
  TBox box;
  box.X0 = box.Y0 = 1 << 30;
  for (int y = y0; y <= y1; ++y)
    for (int x = 20; x <= 219; ++x)
      if ((screen->ReadPixel(x, y) & 0xFFFFFF) == rgb) {
        box.X0 = std::min(box.X0, x);
        box.X1 = std::max(box.X1, x);
        box.Y0 = std::min(box.Y0, y);
        box.Y1 = std::max(box.Y1, y);
      }
  return box.X1 < 0 ? TBox{} : box;
}

TEST(ListBoxDraw, GlyphsFitTheirRowsAndTheSelectedTextShowsOnTheBar) {
  auto rend = OpenRendererScreen();
  const uint32_t text = static_cast<uint32_t>(rend->PaletteColor(GlobalConsts.WIN_TEXTCOLOR));
  const uint32_t back = static_cast<uint32_t>(rend->PaletteColor(GlobalConsts.WIN_BACKCOLOR));
  // A list of three 10-pixel rows at (10, 20), scale 2: row r covers screen
  // y 40 + 20 r .. 59 + 20 r. The item under test is drawn alone in its row:
  // unselected in row 1 (below a selected "-"), or selected in row 0.
  for (const std::string item : {"gypsy.txt", "story.txt", "jiggy", ".."}) {
    for (bool selected : {false, true}) {
      SCOPED_TRACE(item + (selected ? " selected" : ""));
      auto box = TListBox::Create(10, 20, 100, 30, *rend, 10);
      if (selected)
        box->SetItems({item});
      else
        box->SetItems({"-", item});
      ClearScreen();
      box->Draw(1);
      const std::shared_ptr<TPixmap> screen = GrabScreen();
      const int y0 = selected ? 40 : 60;
      // Selected text is drawn in the background colour over the bar.
      const TBox ink = InkInList(screen, selected ? back : text, y0, y0 + 19);
      ASSERT_NE(ink, TBox{});
      EXPECT_GE(ink.Y0, y0);
      // The baseline and tails reach the row's lower part: drawn, not cut off.
      EXPECT_GE(ink.Y1, y0 + 14);
      // Nothing of it spills into the rows below.
      EXPECT_EQ(InkInList(screen, text, y0 + 20, 99), TBox{});
    }
  }
}
