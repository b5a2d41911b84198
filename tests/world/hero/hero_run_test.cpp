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
// walks right, jumps and lands. Its red shirt (the leftmost light red on the
// screen; the glade's red wubblet patrols to its right) shows where it is.
// The window is twice the virtual screen.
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

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace

// A new player who enters the glade and touches nothing for twenty seconds
// is still standing where he began (shrugging at ten seconds, which moves his
// shirt a little): the red wubblet patrols its dip and never reaches the
// start, so nothing pushes him into the spikes.
TEST(HeroRun, AnIdleHeroSurvivesTheGladesFirstTwentySeconds) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  const std::string script =
      "wait 40\n"
      "down 39\ndown 38\nwait 12\nup 39\nwait 14\nup 38\n"
      "press 32\nwait 60\nsnap start.png\n"
      "wait 600\nsnap ten.png\nwait 600\nsnap twenty.png\n"
      "press 27\nwait 30\n";
  TRunResult r = RunTarnovex(dir.Path, {"-skipintro"}, kNewNormalGame + script);
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  const std::string log = dir.Read("log.txt");
  EXPECT_EQ(Count(log, "Reading file \"Data/Levels/glade.map\" ... OK"), 1u) << log;  // never restarted
  constexpr int kShirt = 24;
  const TEdge start = EdgeOf(dir.File("start.png"), kHeroShirt, kShirt);
  ASSERT_GE(start.Left, 0);
  for (const char* snap : {"ten.png", "twenty.png"}) {
    const TEdge e = EdgeOf(dir.File(snap), kHeroShirt, kShirt);
    EXPECT_NEAR(e.Left, start.Left, 8) << snap;
    EXPECT_NEAR(e.Top, start.Top, 8) << snap;
  }
}
