/*
 * Checks a lookup that tells whether a requested display mode is in a list, with zero in the
 * request matching any value, and a suggestion that picks the nearest listed mode. The suggestion
 * depends on list order when candidates are equally near.
 */
#include <gtest/gtest.h>

#include "engine/graphics_mode.h"

namespace {
bool Same(const TGraphicsMode& a, const TGraphicsMode& b) {
  return a.Width == b.Width && a.Height == b.Height && a.Depth == b.Depth && a.Hz == b.Hz;
}
}  // namespace

TEST(GraphicsMode, OfferedWhenAllValuesMatchAndZeroMatchesAny) {
  std::vector<TGraphicsMode> modes = {{640, 480, 32, 60}, {800, 600, 16, 75}};
  EXPECT_TRUE(ModeOffered(modes, {640, 480, 32, 60}));
  EXPECT_TRUE(ModeOffered(modes, {640, 480, 0, 60}));
  EXPECT_TRUE(ModeOffered(modes, {800, 600, 0, 0}));
  EXPECT_FALSE(ModeOffered(modes, {800, 600, 32, 0}));
  // 32 bits and 75 Hz are both listed, but in different modes; one mode has to match every value.
  EXPECT_FALSE(ModeOffered(modes, {640, 480, 32, 75}));
  // Even a request of all zeros needs a mode to match.
  EXPECT_FALSE(ModeOffered({}, {0, 0, 0, 0}));
}

TEST(GraphicsMode, Suggestion) {
  struct Case {
    std::vector<TGraphicsMode> modes;
    TGraphicsMode requested, expected;
  } cases[] = {
      // Equal distances: the later mode wins.
      {{{1024, 768, 32, 70}, {1024, 768, 32, 80}}, {1024, 768, 32, 75}, {1024, 768, 32, 80}},
      {{{1024, 768, 32, 80}, {1024, 768, 32, 70}}, {1024, 768, 32, 75}, {1024, 768, 32, 70}},
      {{{1024, 768, 32, 60}, {1024, 768, 32, 85}}, {1024, 768, 32, 75}, {1024, 768, 32, 85}},
      {{{1024, 768, 32, 85}, {1024, 768, 32, 60}}, {1024, 768, 32, 75}, {1024, 768, 32, 85}},
      // Closer in depth but farther in rate: no replacement.
      {{{800, 600, 16, 60}, {800, 600, 32, 75}}, {800, 600, 32, 60}, {800, 600, 16, 60}},
      // A window request takes a listed depth.
      {{{640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}}, {700, 500, 0, 60}, {640, 480, 32, 60}},
      {{{640, 480, 32, 60}}, {1920, 1080, 32, 144}, {640, 480, 32, 60}},
  };
  for (const Case& c : cases) {
    TGraphicsMode got = SuggestGraphicsMode(c.modes, c.requested);
    // The suggested mode is printed because a failed Same would report only "false".
    EXPECT_TRUE(Same(got, c.expected)) << got.Width << "x" << got.Height << "x" << got.Depth << "@" << got.Hz;
  }
}
