#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/pixmap.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The mean x of the pixels of one colour in the picture; -1 when there are none.
double MeanX(const std::string& file, uint32_t rgb, int* count) {
  auto pic = LoadPixmap(file);
  *count = 0;
  if (!pic) return -1;
  double sum = 0;
  for (int y = 0; y < pic->Height; ++y)
    for (int x = 0; x < pic->Width; ++x)
      if ((pic->ReadPixel(x, y) & 0xFFFFFF) == rgb) sum += x, ++*count;
  return *count ? sum / *count : -1;
}

// The menu that -skipintro opens: NEW GAME at normal skill, and the
// menu's fade-out before play.
const std::string kNewNormalGame = "wait 5\npress 13\nwait 5\npress 40\nwait 3\npress 13\nwait 20\n";

// A new game starts on the world map; the map hero walks up and right from
// its start to the glade's entrance, and fire enters the glade, whose
// enemies are made, loaded and set walking.
TEST(WorldMapRun, TheMapHeroWalksToAnEntranceAndEntersTheLevel) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  const std::string script =
      "wait 40\n"
      "down 39\ndown 38\nwait 12\nup 39\n"  // right and up together, then up
      "wait 14\nup 38\n"
      "press 32\nwait 60\nsnap glade0.png\n"
      "wait 40\nsnap glade1.png\n"
      "press 27\nwait 30\n";
  TRunResult r = RunTarnovex(dir.Path, {"-skipintro"}, kNewNormalGame + script);
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  const std::string log = dir.Read("log.txt");
  const size_t map = log.find("Reading file \"Data/Levels/worldmap.map\" ... OK");
  const size_t glade = log.find("Reading file \"Data/Levels/glade.map\" ... OK");
  ASSERT_NE(map, std::string::npos) << log;
  ASSERT_NE(glade, std::string::npos) << log;
  EXPECT_LT(map, glade);
  EXPECT_EQ(Count(log, "glade.map"), 1u);
  // The enemies of the glade were made by their class numbers and loaded.
  for (const char* sheet : {"slug.png", "slug_poo.png", "wubblet_red.png", "wubblet_yellow.png", "snerk_sitting.png"})
    EXPECT_NE(log.find("\"Data/Graphics/Actors/" + std::string(sheet) + "\" ... OK"), std::string::npos) << sheet;

  // The red wubblet (the only light-red thing on the screen) walks on.
  int before = 0, after = 0;
  const double x0 = MeanX(dir.File("glade0.png"), 0xFC5454, &before);
  const double x1 = MeanX(dir.File("glade1.png"), 0xFC5454, &after);
  ASSERT_GT(before, 20);
  ASSERT_GT(after, 20);
  EXPECT_GT(std::abs(x1 - x0), 20.0) << x0 << " " << x1;
}

// Fire away from every entrance enters nothing.
TEST(WorldMapRun, FireAwayFromAnEntranceStaysOnTheMap) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  TRunResult r = RunTarnovex(dir.Path, {"-skipintro"}, kNewNormalGame + "wait 40\npress 32\nwait 20\npress 164\nwait 20\npress 27\nwait 30\n");
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  const std::string log = dir.Read("log.txt");
  EXPECT_NE(log.find("worldmap.map"), std::string::npos);
  EXPECT_EQ(log.find("glade.map"), std::string::npos) << log;
}

}  // namespace
