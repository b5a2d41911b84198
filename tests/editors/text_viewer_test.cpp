#include <gtest/gtest.h>

#include <algorithm>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/pixmap.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

// A folder with the text view's border pictures and two texts of two pages.
class TextViewerRun : public ::testing::Test {
 protected:
  TextViewerRun() {
    for (const char* side : {"top", "left", "right", "bottom"})
      WriteSolidPng(Dir.File("Data/Graphics/Help/help_border_" + std::string(side) + ".png"), 8, 8, 0x808080);
    Dir.Write("Data/Text/help.txt", "^P\r\nhelp one\r\n^P\r\nhelp two\r\n");
    Dir.Write("Data/Text/story.txt", "^P\r\nstory one\r\n^P\r\n^C2story two\r\n");
  }
  TRunResult Run(const std::string& script) {
    return RunTarnovex(Dir.Path, {"/textview", "/f", "Data/Text/help.txt"}, script);
  }
  std::string Snap(const std::string& name) { return Dir.Read(name); }

  TScratchDir Dir;
};

}  // namespace

TEST_F(TextViewerRun, ShowsTheFileThenTheMenuAndReturnsToTheTextOpenedFromIt) {
  const TRunResult r =
      Run("wait 2\nsnap help1.png\n"
          "press 39\nwait 3\nsnap help2.png\n"
          "press 27\nwait 3\nsnap menu.png\n"
          "press 27\nwait 3\nsnap menu-esc.png\n"  // no file from the menu yet: the menu stays
          "press 13\nwait 14\nsnap dialog.png\n"   // View Text File: the dialog opens in Data/Text
          "press 40\nwait 2\npress 40\nwait 2\npress 13\nwait 16\nsnap story1.png\n"
          "press 40\nwait 3\nsnap story2.png\n"
          "press 27\nwait 3\n"
          "press 27\nwait 3\nsnap story2-again.png\n"  // Esc in the menu: back to the page left
          "press 27\nwait 3\npress 40\nwait 2\npress 13\nwait 2\n"
          "snap never.png\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.substr(0, r.Transcript.find('\n')), "title TARNOVEX Text Viewer v0.02");
  EXPECT_NE(r.Transcript.find("mode 640 480 32 60\n"), std::string::npos);
  EXPECT_NE(r.Transcript.find("snap story2-again.png\n"), std::string::npos);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);  // Quit ended it
  EXPECT_EQ(r.Transcript.substr(r.Transcript.size() - 7), "exit 0\n");

  for (const char* name : {"help1.png", "help2.png", "menu.png", "dialog.png", "story1.png", "story2.png"})
    EXPECT_FALSE(Snap(name).empty()) << name;
  EXPECT_NE(Snap("help1.png"), Snap("help2.png"));
  EXPECT_NE(Snap("help2.png"), Snap("menu.png"));
  EXPECT_NE(Snap("menu.png"), Snap("dialog.png"));
  EXPECT_NE(Snap("story1.png"), Snap("story2.png"));
  EXPECT_NE(Snap("story2.png"), Snap("help2.png"));
  EXPECT_EQ(Snap("story2.png"), Snap("story2-again.png"));
}

TEST_F(TextViewerRun, CancelledDialogKeepsTheMenuAndQuitEndsAtOnce) {
  const TRunResult r = Run(
      "wait 2\npress 27\nwait 3\npress 13\nwait 14\npress 27\nwait 14\npress 40\nwait 2\npress 13\nwait 3\n"
      "snap never.png\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);
  EXPECT_EQ(r.Transcript.substr(r.Transcript.size() - 7), "exit 0\n");
}

TEST_F(TextViewerRun, AFileThatDoesNotLoadLeadsStraightToTheMenu) {
  const TRunResult r = RunTarnovex(Dir.Path, {"/textview", "/f", "Data/Text/missing.txt"},
                                   "wait 3\npress 40\nwait 2\npress 13\nwait 3\nsnap never.png\n");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos);  // Quit was chosen in the menu
}

// The open dialog's list with "story.txt" selected: its name shows on the bar
// with the tail of its "y" whole. A tail cut off at the bar's edge leaves the
// baseline of every letter as the lowest line of the name; a whole tail makes
// that line the tail's alone.
TEST_F(TextViewerRun, TheDialogsSelectedNameShowsItsTailsOnTheBar) {
  const TRunResult r = Run("wait 2\npress 27\nwait 3\npress 13\nwait 14\n"
                           "press 40\nwait 2\npress 40\nwait 2\nsnap dialog.png\npress 27\nwait 14\n"
                           "press 40\nwait 2\npress 13\nwait 3\n");
  EXPECT_EQ(r.ExitCode, 0);
  const std::shared_ptr<TPixmap> shot = LoadPixmap(Dir.File("dialog.png"));
  ASSERT_TRUE(shot);
  auto rend = OpenRendererScreen();
  const uint32_t bar = static_cast<uint32_t>(rend->PaletteColor(1));
  const uint32_t back = static_cast<uint32_t>(rend->PaletteColor(GlobalConsts.WIN_BACKCOLOR));
  const TBox barBox = BoxOfIn(shot, bar);
  ASSERT_NE(barBox, TBox{});
  TBox name{1 << 30, 1 << 30, -1, -1};
  for (int y = barBox.Y0; y <= barBox.Y1; ++y)
    for (int x = barBox.X0; x <= barBox.X1; ++x)
      if ((shot->ReadPixel(x, y) & 0xFFFFFF) == back)
        name = {std::min(name.X0, x), std::min(name.Y0, y), std::max(name.X1, x), std::max(name.Y1, y)};
  ASSERT_GE(name.X1, name.X0);  // the name is readable on the bar
  int lowest0 = name.X1, lowest1 = name.X0;
  for (int x = name.X0; x <= name.X1; ++x)
    if ((shot->ReadPixel(x, name.Y1) & 0xFFFFFF) == back) {
      lowest0 = std::min(lowest0, x);
      lowest1 = std::max(lowest1, x);
    }
  EXPECT_LT(3 * (lowest1 - lowest0 + 1), name.X1 - name.X0 + 1);
}
