/*
 * Lays equally sized cells out on one image, along each row and then down, and builds strips whose
 * second half mirrors the first.
 */
#include "tools/art/strip.h"

namespace art {

// Img is sized from Cols, so Cols must stay declared before it. Five cells in two columns need (5
// + 1) / 2 = 3 rows.
Strip::Strip(int cellW, int cellH, int count, int cols)
    : CellW(cellW),
      CellH(cellH),
      Count(count),
      Cols(cols > 0 ? cols : count),
      Img(cellW * Cols, cellH * ((count + Cols - 1) / Cols)) {}

void Strip::Put(int index, const Canvas& cell) {
  if (index < 0 || index >= Count) return;
  int x = (index % Cols) * CellW, y = (index / Cols) * CellH;
  Img.Blit(cell.Sub(0, 0, CellW, CellH), x, y);
}

Canvas FaceLeft(const Canvas& right) { return right.MirroredAbout(right.Width() / 2 - 1); }

Strip BothWays(const std::vector<Canvas>& right, int cols) {
  int n = static_cast<int>(right.size());
  Strip s(right[0].Width(), right[0].Height(), 2 * n, cols);
  for (int i = 0; i < n; ++i) {
    s.Put(i, right[i]);
    s.Put(i + n, FaceLeft(right[i]));
  }
  return s;
}

}  // namespace art
