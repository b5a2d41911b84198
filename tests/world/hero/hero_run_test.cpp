#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/snapshot_edge.h"

namespace {

// The menu that -skipintro opens: NEW GAME at normal skill, and the
// menu's fade-out before play.
const std::string kNewNormalGame = "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n";

// A new game: the map hero walks to the glade and enters it. There the hero
// walks right, jumps and lands. Its red shirt (the leftmost and, in the jump,
// the topmost light red on the screen; the glade's wubblet is the only other)
// shows where it is. The window is twice the virtual screen.
TEST(HeroRun, TheHeroWalksJumpsAndLandsInTheGlade) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  const std::string script =
      "wait 40\n"
      "down 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\n"
      "press 32\nwait 60\nsnap stand.png\n"
      "down 39\nwait 20\nup 39\nwait 5\nsnap walked.png\n"  // right held 20 frames
      "down 162\nwait 8\nsnap jump.png\nup 162\n"           // jump held 8 frames
      "wait 60\nsnap landed.png\n"
      "press 27\nwait 30\n";
  TRunResult r = RunTarnovex(dir.Path, {"-skipintro"}, kNewNormalGame + script);
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  ASSERT_NE(dir.Read("log.txt").find("glade.map\" ... OK"), std::string::npos);
  ExpectWalkedJumpedAndLanded(dir.Path.string());
}

}  // namespace
