#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/snapshot_edge.h"

namespace fs = std::filesystem;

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
  const uint32_t shirt = 0xFC5454;
  const TEdge stand = EdgeOf(dir.File("stand.png"), shirt);
  const TEdge walked = EdgeOf(dir.File("walked.png"), shirt);
  const TEdge jump = EdgeOf(dir.File("jump.png"), shirt);
  const TEdge landed = EdgeOf(dir.File("landed.png"), shirt);
  ASSERT_GE(stand.Left, 0);
  ASSERT_GE(walked.Left, 0);
  ASSERT_GE(jump.Top, 0);
  ASSERT_GE(landed.Top, 0);
  // Two pixels a frame: about 40 virtual pixels, 80 in the window.
  EXPECT_GE(walked.Left - stand.Left, 60) << stand.Left << " " << walked.Left;
  EXPECT_LE(walked.Left - stand.Left, 90) << stand.Left << " " << walked.Left;
  // Eight frames into a held jump the hero is over 30 virtual pixels up.
  EXPECT_GE(walked.Top - jump.Top, 60) << walked.Top << " " << jump.Top;
  // And back on the ground.
  EXPECT_LE(std::abs(landed.Top - walked.Top), 4) << walked.Top << " " << landed.Top;
}

}  // namespace
