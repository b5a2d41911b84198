#include "tests/support/snapshot_edge.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/pixmap.h"

TEdge EdgeOf(const std::string& png, uint32_t rgb) {
  TEdge e;
  auto pic = LoadPixmap(png);
  if (!pic) return e;
  for (int y = 0; y < pic->Height; ++y)
    for (int x = 0; x < pic->Width; ++x)
      if ((pic->ReadPixel(x, y) & 0xFFFFFF) == rgb) {
        if (e.Left < 0 || x < e.Left) e.Left = x;
        if (e.Top < 0) e.Top = y;
      }
  return e;
}

void ExpectWalkedJumpedAndLanded(const std::string& folder) {
  const TEdge stand = EdgeOf(folder + "/stand.png", kHeroShirt);
  const TEdge walked = EdgeOf(folder + "/walked.png", kHeroShirt);
  const TEdge jump = EdgeOf(folder + "/jump.png", kHeroShirt);
  const TEdge landed = EdgeOf(folder + "/landed.png", kHeroShirt);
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
