#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/snapshot_edge.h"
#include "world/level/level.h"

namespace {

// The sample episode with the double in the hero's place in the glade, and
// without the world map, so that a new game starts there.
void PutTheDoubleIntoTheGlade(const TScratchDir& dir) {
  CopySampleEpisode(dir.Path);
  TLevel level;
  ASSERT_EQ(level.LoadLevel(dir.File("Data/Levels/glade.map"), false), 0);
  int heroes = 0;
  for (auto& column : level.InfoLayer)
    for (int32_t& v : column)
      if (v == 2) v = 6, ++heroes;  // map item 2 the hero, 6 the double
  ASSERT_EQ(heroes, 1);
  level.SaveLevel(dir.File("Data/Levels/glade.map"), LAYER_ALL);
  DropWorldMap(dir.Path);
}

// The double's shirt.
constexpr uint32_t kDoubleShirt = 0xFC54FC;

}  // namespace

// The hero reads his book from about 21 seconds of standing on; the double,
// left alone for 50 seconds, is still drawn where it stood. Its light magenta
// shirt is the leftmost of that colour on the screen.
TEST(QuilloRun, LeftAloneInALevelTheDoubleStaysInSight) {
  TScratchDir dir;
  PutTheDoubleIntoTheGlade(dir);
  const TRunResult r = RunTarnovex(dir.Path, {"/skipintro"},
                                   "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\n"
                                   "wait 300\nsnap early.png\nwait 1500\nsnap late.png\nwait 1200\nsnap later.png\n");
  EXPECT_EQ(r.ExitCode, 0);
  ASSERT_NE(dir.Read("log.txt").find("glade.map\" ... OK"), std::string::npos);
  const TEdge early = EdgeOf(dir.File("early.png"), kDoubleShirt);
  ASSERT_GE(early.Left, 0);
  for (const char* snap : {"late.png", "later.png"}) {
    const TEdge e = EdgeOf(dir.File(snap), kDoubleShirt);
    EXPECT_EQ(e.Left, early.Left) << snap;
    EXPECT_EQ(e.Top, early.Top) << snap;
  }
}
