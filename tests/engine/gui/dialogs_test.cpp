#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/gui/dialogs.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/filesystem.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/scratch_dir.h"

namespace {

// Separate presses two frames apart; the first after the dialog's first frame.
std::string Presses(const std::string& keys) {
  std::string script = "wait 1\n";
  std::istringstream in(keys);
  for (std::string k; in >> k;) script += "press " + k + "\nwait 2\n";
  return script;
}

// The box of the picture's pixels of that colour within rows y0..y1.
TBox BoxInRows(const std::shared_ptr<TPixmap>& picture, uint32_t rgb, int y0, int y1) {
  TBox b{1 << 30, 1 << 30, -1, -1};
  for (int y = y0; y <= y1; ++y)
    for (int x = 0; x < picture->Width; ++x)
      if ((picture->ReadPixel(x, y) & 0xFFFFFF) == rgb) b = {std::min(b.X0, x), std::min(b.Y0, y), std::max(b.X1, x), y};
  return b.X1 < 0 ? TBox{} : b;
}

int32_t Select(int count, const std::string& keys) {
  auto rend = OpenRendererScreen(Presses(keys));
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back("line " + std::to_string(i));
  return SelectFromList("Title", items, *rend);
}

}  // namespace

TEST(SelectFromList, WrapsAtBothEndsAndEscCancels) {
  struct Case {
    int count;
    const char* keys;
    int32_t result;
  } cases[] = {
      {3, "40 13", 1},        // Enter on the second
      {3, "38 13", 2},        // Up on the first selects the last
      {3, "40 40 40 13", 0},  // Down on the last selects the first
      {3, "40 27", -1},
      {1, "40 38 13", 0},
      {300, "38 13", 299},  // more than a byte counts, and more than fit
      {300, "38 38 40 40 40 13", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Select(c.count, c.keys), c.result) << c.count << ": " << c.keys;
}

TEST(SelectFromList, NoItemsReturnsAtOnce) {
  auto rend = OpenRendererScreen();
  EXPECT_EQ(SelectFromList("Title", {}, *rend), -1);
}

TEST(SelectFromList, ClearsTheScreenAndShowsOnlyItsWindowCentred) {
  TScratchDir dir;
  const std::string shot = dir.File("list.png");
  auto rend = OpenRendererScreen("wait 1\nsnap " + shot + "\npress 27\nwait 2");
  rend->SetClsColorValue(0x102030);
  rend->SetColorValue(0x445566);
  rend->DrawRec(0, 0, 320, 240);
  EXPECT_EQ(SelectFromList("Title", {"one", "two"}, *rend), -1);
  EXPECT_EQ(rend->GetColorValue(), 0x445566);
  std::shared_ptr<TPixmap> p = LoadPixmap(shot);
  ASSERT_TRUE(p);
  EXPECT_EQ(BoxOfIn(p, 0x445566), TBox{});  // nothing of what was behind it
  const TBox window = BoxOfIn(p, 0x102030, true);
  EXPECT_NEAR((window.X0 + window.X1) / 2.0, 320, 2);          // centred
  EXPECT_NEAR((window.Y0 + window.Y1) / 2.0, 240 - 6 * 2, 2);  // the title bar sits above the interior
}

class OpenFileDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir.Write("Sub/b.txt", "");
    Dir.Write("a.txt", "");
    Root = Dir.Path.string();
  }
  std::string Open(const std::string& keys, const std::string& start = "") {
    auto rend = OpenRendererScreen(Presses(keys));
    return ShowOpenFileDialog(start.empty() ? Root : start, *rend, 0);
  }
  TScratchDir Dir;
  std::string Root;
};

TEST_F(OpenFileDialog, EnterOnAFileReturnsItsPath) {
  // The list: "..", "SUB", "a.txt".
  EXPECT_EQ(Open("40 40 13"), Root + "/a.txt");
}

TEST_F(OpenFileDialog, FoldersOpenUnderTheirStoredName) { EXPECT_EQ(Open("40 13 40 13"), Root + "/Sub/b.txt"); }

TEST_F(OpenFileDialog, DotDotGoesUpAndEscCancelsAfterFolderMoves) {
  EXPECT_EQ(Open("13 40 40 13", Root + "/Sub"), Root + "/a.txt");
  EXPECT_EQ(Open("40 13 27"), "");
  EXPECT_EQ(Open("9 27"), "");  // Tab only redraws
}

TEST_F(OpenFileDialog, AnimatedDialogStillReturnsAndRestoresTheColour) {
  auto rend = OpenRendererScreen("wait 12\npress 40\nwait 2\npress 40\nwait 2\npress 13\nwait 14");
  rend->SetColorValue(0x123456);
  EXPECT_EQ(ShowOpenFileDialog(Root, *rend, 1), Root + "/a.txt");
  EXPECT_EQ(rend->GetColorValue(), 0x123456);
}

TEST_F(OpenFileDialog, StandsInForTheSystemDialogAndLeavesTheCallersDrawingState) {
  // A caller drawing at the window's own size: scale 1.
  const std::string pick = "wait 12\npress 40\nwait 2\npress 40\nwait 2\npress 13\nwait 12\n";
  auto rend = OpenRendererScreen(pick + pick);
  auto own = TRenderer::Create(640, 480);
  const std::shared_ptr<TImageFont> font = GetImageFont();
  // Started from a file's path, the dialog lists its folder.
  EXPECT_EQ(OwnFileDialog("Open", "Text:txt", false, Root + "/a.txt"), Root + "/a.txt");
  float sx = 0, sy = 0;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(sy, 1.0f);
  EXPECT_EQ(GetImageFont(), font);
  EXPECT_EQ(OwnFileDialog("Save", "Text:txt", true, Root + "/new.txt"), Root + "/a.txt");
}

TEST_F(OpenFileDialog, SaveDialogTakesAFileOfTheListOrTheNameTyped) {
  struct Case {
    const char* what;
    std::string script, result;
  } cases[] = {
      {"Enter on a file", Presses("40 40 13"), "/a.txt"},
      {"Enter on a folder, then on a file", Presses("40 13 40 13"), "/Sub/b.txt"},
      {"the selection copied into the field, edited, saved with the button",
       Presses("40 40 9") + "type \\b\\b\\b\\bnew.txt\\n\nwait 12\npress 13\nwait 2\n", "/anew.txt"},
      {"Esc in the list", Presses("27"), ""},
      {"Esc on the button", Presses("9") + "type \\t\nwait 4\npress 27\nwait 2\n", ""},
  };
  for (const Case& c : cases) {
    auto rend = OpenRendererScreen(c.script);
    EXPECT_EQ(ShowSaveFileDialog(Root, *rend, 0), c.result.empty() ? "" : Root + c.result) << c.what;
  }
}

TEST(MessageBox, LinesAndOKButtonCentredOverTheScreenUntilEnterOrEsc) {
  TScratchDir dir;
  const std::string shot = dir.File("box.png");
  // Tab on the button only shows the box again.
  auto rend = OpenRendererScreen("wait 1\nsnap " + shot + "\npress 9\nwait 2\npress 27\nwait 2");
  rend->SetColorValue(0x102030);
  rend->DrawRec(0, 0, 320, 240);
  const std::string first = "one", second = "a second, longer line";
  ShowMessageBox("Note", first + "\n" + second, *rend);
  EXPECT_EQ(rend->GetColorValue(), 0x102030);

  const int w = TextWidth(second) + 4, h = 2 * 10 + 30;
  const int x = (320 - w) / 2, y = (240 - h) / 2;
  std::shared_ptr<TPixmap> p = LoadPixmap(shot);
  ASSERT_TRUE(p);
  // Scale 2. The interior, the title above it within the same width.
  // The caller's colour does not tint what was behind the box.
  EXPECT_EQ(p->ReadPixel(4, 4) & 0xFFFFFF, 0x102030u);
  EXPECT_EQ(p->ReadPixel(2 * x - 20, 2 * y) & 0xFFFFFF, 0x102030u);
  const TBox inside = BoxOfIn(p, static_cast<uint32_t>(rend->PaletteColor(GlobalConsts.WIN_BACKCOLOR)));
  EXPECT_EQ(inside.X0, 2 * x);
  EXPECT_EQ(inside.X1, 2 * (x + w) - 1);
  EXPECT_EQ(inside.Y1, 2 * (y + h) - 1);
  // The focused button: its light grey face inside the black frame and the white edge.
  const int bx = x + (w - 30) / 2, by = y + 2 * 10 + 14;
  EXPECT_EQ(BoxOfIn(p, static_cast<uint32_t>(rend->PaletteColor(7))),
            (TBox{2 * (bx + 2), 2 * (by + 2), 2 * (bx + 28) - 1, 2 * (by + 10) - 1}));
  EXPECT_EQ(p->ReadPixel(2 * bx, 2 * by) & 0xFFFFFF, 0x000000u);
  // The lines from (x + 2, y + 2), 10 apart, in the text colour.
  const uint32_t ink = static_cast<uint32_t>(rend->PaletteColor(GlobalConsts.WIN_TEXTCOLOR));
  const TBox line1 = BoxInRows(p, ink, 2 * y, 2 * (y + 12) - 1);
  const TBox line2 = BoxInRows(p, ink, 2 * (y + 12), 2 * (y + 22) - 1);
  EXPECT_GE(line1.X0, 2 * (x + 2));
  EXPECT_LE(line1.X0, 2 * (x + 2) + 2);
  EXPECT_GE(line1.Y0, 2 * (y + 2));
  EXPECT_LE(line1.X1, 2 * (x + 2 + TextWidth(first)));
  EXPECT_EQ(line2.X0, line1.X0);
  EXPECT_GE(line2.X1, 2 * (x + 2 + TextWidth(second)) - 4);
  EXPECT_EQ(BoxInRows(p, ink, 2 * (y + 26), 2 * by - 1), TBox{});  // nothing between the lines and the button
}

TEST(MessageBox, EnterOnTheButtonEndsIt) {
  auto rend = OpenRendererScreen("wait 1\npress 13\nwait 2");
  ShowMessageBox("Title", "", *rend);
  SUCCEED();
}

TEST_F(OpenFileDialog, StandInListsOnlyFoldersAndTheFilesOfItsFilter) {
  Dir.Write("Sub/e.png", "");
  Dir.Write("b.png", "");
  Dir.Write("c", "");
  Dir.Write("d.TXT", "");
  // Unfiltered: "..", "SUB", "a.txt", "b.png", "c", "d.TXT".
  struct Case {
    const char* filter;
    const char* keys;
    const char* result;
  } cases[] = {
      {"Text:txt", "40 40 40 13", "/d.TXT"},  // "..", "SUB", "a.txt", "d.TXT"
      {"Text file:txt; Picture:png", "40 40 40 13", "/b.png"},
      {"Text file:txt; Picture:png", "35 13", "/d.TXT"},
      {"png", "40 40 13", "/b.png"},
      {"png", "40 13 40 13", "/Sub/e.png"},  // in a sub-folder too
      {"", "35 38 13", "/c"},
  };
  for (const Case& c : cases) {
    std::string script = "wait 12\n";
    std::istringstream keys(c.keys);
    for (std::string k; keys >> k;) script += "press " + k + "\nwait 2\n";
    auto rend = OpenRendererScreen(script + "wait 12\n");
    EXPECT_EQ(OwnFileDialog("Open", c.filter, false, Root), Root + c.result) << c.filter << ": " << c.keys;
    // The save dialog lists the same.
    rend = OpenRendererScreen(script + "wait 12\n");
    EXPECT_EQ(OwnFileDialog("Save", c.filter, true, Root), Root + c.result) << c.filter << ": " << c.keys;
  }
}

TEST_F(OpenFileDialog, StandInOffersTheFileNameOfItsPathForSaving) {
  // Tab to the name field, accept it, Enter on the button.
  const std::string script = "wait 12\npress 9\nwait 2\ntype \\n\nwait 12\npress 13\nwait 14\n";
  struct Case {
    std::string path, result;
  } cases[] = {
      {"/new.txt", "/new.txt"},  // a file not there yet
      {"/a.txt", "/a.txt"},
      {"/Sub/b.txt", "/Sub/b.txt"},
      {"", ""},  // a folder: no name, and the button does nothing without one
  };
  for (const Case& c : cases) {
    auto rend = OpenRendererScreen(script + (c.result.empty() ? "press 27\nwait 14\n" : ""));
    EXPECT_EQ(OwnFileDialog("Save", "Text:txt", true, Root + c.path), c.result.empty() ? "" : Root + c.result)
        << c.path;
  }
}
