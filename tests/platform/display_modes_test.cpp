// The mode list offered to the program, made from what SDL reports.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display_modes.h"

// std::find, std::count and the checks below compare modes with this. All four fields count, so
// two modes that differ just in rate are different entries.
static bool operator==(const TGraphicsMode& a, const TGraphicsMode& b) {
  return a.Width == b.Width && a.Height == b.Height && a.Depth == b.Depth && a.Hz == b.Hz;
}

// Depth 24 becomes 32 and rate 0 becomes the desktop's 144, which turns the first three entries
// into the same mode, kept once. The 16-bit mode keeps its depth and its own rate.
TEST(DisplayModes, PaddedDepthIsThirtyTwoBitsAndUnknownRatesAreTheDesktops) {
  auto modes = OfferedModes({{1920, 1080, 24, 0}, {1920, 1080, 24, 144}, {1920, 1080, 32, 0}, {800, 600, 16, 75}},
                            {1920, 1080, 24, 144});
  ASSERT_GE(modes.size(), 2u);
  EXPECT_TRUE((modes[0] == TGraphicsMode{1920, 1080, 32, 144}));
  EXPECT_TRUE((modes[1] == TGraphicsMode{800, 600, 16, 75})) << "duplicates go";
}

TEST(DisplayModes, CommonWindowSizesThatFitTheDesktopFollow) {
  auto modes = OfferedModes({{1280, 1024, 24, 60}}, {1280, 1024, 24, 0});
  auto has = [&](TGraphicsMode m) { return std::find(modes.begin(), modes.end(), m) != modes.end(); };
  EXPECT_TRUE((modes[0] == TGraphicsMode{1280, 1024, 32, 60}));
  EXPECT_TRUE(has({640, 480, 32, 60})) << "the default window request is offered";
  EXPECT_TRUE(has({800, 600, 32, 60}));
  // As wide as the desktop still fits; 1366 is past the 1280 limit.
  EXPECT_TRUE(has({1280, 960, 32, 60}));
  EXPECT_FALSE(has({1366, 768, 32, 60})) << "wider than the desktop";
  EXPECT_FALSE(has({1920, 1080, 32, 60}));
  EXPECT_EQ(std::count(modes.begin(), modes.end(), TGraphicsMode{1280, 1024, 32, 60}), 1);
}

TEST(DisplayModes, UnknownDesktopAddsNoWindowSizes) {
  // With an empty desktop there is no size to fit into and no rate to borrow, so the unknown rate
  // becomes 60.
  auto modes = OfferedModes({{1024, 768, 32, 0}}, {});
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_TRUE((modes[0] == TGraphicsMode{1024, 768, 32, 60}));
}

// One side of zero is enough to drop a mode, and the result may be an empty list.
TEST(DisplayModes, AModeOfNoSizeIsLeftOut) {
  // A display-less driver reports 0 x 0; it must never become the suggested mode.
  auto modes = OfferedModes({{0, 0, 0, 0}, {0, 480, 32, 60}, {640, 0, 32, 60}, {800, 600, 32, 60}}, {});
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_TRUE((modes[0] == TGraphicsMode{800, 600, 32, 60}));
  EXPECT_TRUE(OfferedModes({{0, 0, 0, 0}}, {}).empty());
}
