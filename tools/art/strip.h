#pragma once
// Animation strips: cells of one size, numbered row by row.
#include <vector>

#include "tools/art/canvas.h"

namespace art {

class Strip {
 public:
  // cols 0 puts every cell in one row.
  Strip(int cellW, int cellH, int count, int cols = 0);
  void Put(int index, const Canvas& cell);
  const Canvas& Image() const { return Img; }
  int CellW, CellH, Count, Cols;

 private:
  Canvas Img;
};

// The mirror image of a right-facing actor frame: the feet column
// (cell width / 2 - 1) stays where it is.
Canvas FaceLeft(const Canvas& right);

// A strip of 2 x n cells: the n right-facing frames, then their mirror images.
Strip BothWays(const std::vector<Canvas>& right, int cols = 0);

}  // namespace art
