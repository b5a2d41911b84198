#pragma once
// Where a colour first shows in a snapshot file, for following a figure
// through a run of the whole program.
#include <cstdint>
#include <string>

// The leftmost column and the top row of the pixels of one colour; -1 when
// there are none (or the file cannot be read).
struct TEdge {
  int Left = -1, Top = -1;
};
TEdge EdgeOf(const std::string& png, uint32_t rgb);
