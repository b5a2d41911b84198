#pragma once
// Where a colour first shows in a snapshot file, for following a figure
// through a run of the whole program.
#include <cstdint>
#include <string>

// The leftmost column and the top row of the pixels of one colour; -1 when
// there are none (or the file cannot be read). With a span, the top row is
// that of the pixels less than span columns right of the leftmost: the
// leftmost figure of that colour, not others further right.
struct TEdge {
  int Left = -1, Top = -1;
};
TEdge EdgeOf(const std::string& png, uint32_t rgb, int span = -1);

// The hero's red shirt in the sample episode.
inline constexpr uint32_t kHeroShirt = 0xFC5454;

// Checks the snapshots, following the leftmost light red (the hero, left of
// the glade's red wubblet), "stand.png", "walked.png" (20 frames walking right),
// "jump.png" (8 frames into a held jump) and "landed.png" in `folder`: the
// hero walked about 40 virtual pixels, rose over 30 and came down again
// (window pixels at twice the virtual screen).
void ExpectWalkedJumpedAndLanded(const std::string& folder);
