/*
 * Runs the program once for each mode in a scratch folder of its own, closes its window from a
 * script, and judges the run by exit code and transcript.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/renderer_screen.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

// Closing the window ends a tool as its own quit does: at once, exit code 0,
// nothing asked.
TEST(WindowClose, EndsEveryToolAtOnce) {
  const std::vector<std::vector<std::string>> modes = {
      {"/textview", "/f", "Data/Text/help.txt"}, {"/mapedit"}, {"/ted"}};
  for (const auto& args : modes) {
    TScratchDir dir;
    for (const char* side : {"top", "left", "right", "bottom"})
      WriteSolidPng(dir.File("Data/Graphics/Help/help_border_" + std::string(side) + ".png"), 8, 8, 0x808080);
    WriteSolidPng(dir.File("Data/Graphics/Enemies/Enemies.png"), 16, 16, 0x808080);
    dir.Write("Data/Text/help.txt", "^P\r\nhelp one\r\n");
    // The snap stands after the close as a probe: its line would reach the transcript if the
    // script went on running.
    const TRunResult r = RunTarnovex(dir.Path, args, "wait 5\nclose\nwait 5\nsnap never.png\n");
    EXPECT_EQ(r.ExitCode, 0) << args[0];
    EXPECT_EQ(r.Transcript.find("snap never.png"), std::string::npos) << args[0];
    EXPECT_EQ(r.Transcript.find("question"), std::string::npos) << args[0];
    // Seven characters are the length of "exit 0" with its line feed, so this compares the end of
    // the transcript.
    EXPECT_EQ(r.Transcript.substr(r.Transcript.size() - 7), "exit 0\n") << args[0];
  }
}
