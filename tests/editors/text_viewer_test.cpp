#include <gtest/gtest.h>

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
