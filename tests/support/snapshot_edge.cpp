#include "tests/support/snapshot_edge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/pixmap.h"

TEdge EdgeOf(const std::string& png, uint32_t rgb, int span) {
  TEdge e;
  auto pic = LoadPixmap(png);
  if (!pic) return e;
  for (int y = 0; y < pic->Height; ++y)
    for (int x = 0; x < pic->Width; ++x)
      if ((pic->ReadPixel(x, y) & 0xFFFFFF) == rgb && (e.Left < 0 || x < e.Left)) e.Left = x;
  if (e.Left < 0) return e;
  const int right = span < 0 ? pic->Width : std::min(pic->Width, e.Left + span);
  for (int y = 0; y < pic->Height && e.Top < 0; ++y)
    for (int x = e.Left; x < right; ++x)
      if ((pic->ReadPixel(x, y) & 0xFFFFFF) == rgb) {
        e.Top = y;
        break;
      }
  return e;
}

void ExpectWalkedJumpedAndLanded(const std::string& folder) {
  constexpr int kShirt = 24;  // window pixels, wider than the shirt
  const TEdge stand = EdgeOf(folder + "/stand.png", kHeroShirt, kShirt);
  const TEdge walked = EdgeOf(folder + "/walked.png", kHeroShirt, kShirt);
  const TEdge jump = EdgeOf(folder + "/jump.png", kHeroShirt, kShirt);
  const TEdge landed = EdgeOf(folder + "/landed.png", kHeroShirt, kShirt);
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
