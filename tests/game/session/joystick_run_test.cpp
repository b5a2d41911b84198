#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/snapshot_edge.h"

namespace {

// A new game reaches the glade by keyboard; there the stick walks the hero
// right and its first button jumps, through the level loop's joystick path.
TEST(JoystickRun, TheStickWalksAndItsButtonJumpsInTheGlade) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  const std::string script =
      "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n"  // NEW GAME, normal skill
      "wait 40\n"
      "down 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\n"  // the map hero into the glade
      "press 32\nwait 60\nsnap stand.png\n"
      "joy axis 0 0.9\nwait 20\njoy axis 0 0.1\nwait 5\nsnap walked.png\n"  // 0.1 is inside the dead zone
      "joy down 0\nwait 8\nsnap jump.png\njoy up 0\n"
      "wait 60\nsnap landed.png\n"
      "press 27\nwait 30\n";
  TRunResult r = RunTarnovex(dir.Path, {"-skipintro"}, script);
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  ASSERT_NE(dir.Read("log.txt").find("glade.map\" ... OK"), std::string::npos);
  ExpectWalkedJumpedAndLanded(dir.Path.string());
}

}  // namespace
