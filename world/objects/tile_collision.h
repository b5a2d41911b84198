#pragma once
// The per-pixel collision rules of the tiles. Collision types 0-22 say which
// pixels of a cell are solid and from which side; 23-255 hold up feet only.
// A cell query gives the collision type of a cell, 0 outside the level.
#include <cstdint>

// A pixel as its cell and its offsets in the cell (g column, h row). Floor
// division, so pixels left of or above the level land in cells outside it.
struct TCellPixel {
  int CX = 0, CY = 0;
  int G = 0, H = 0;
};

// Pixels are 64-bit so that a box edge beside an extreme position cannot
// overflow; cells that far out are clamped (they are outside the level anyway).
int FloorDiv(int64_t value, int size);
TCellPixel PixelToCell(int64_t px, int64_t py, int tileW, int tileH);

// The row of the line of a floor slope (2-7) in column g of a cell; 0 for
// other types.
int SlopeLine(int c, int g, int tileW, int tileH);

// Is the head point at offsets (g, h) of a cell of type c solid?
// ignoreOneWay makes the one-way ceiling (22) empty.
bool HeadBlockedBy(int c, int g, int h, int tileW, int tileH, bool ignoreOneWay);
// Is the feet point at offsets (g, h) of a cell of type c solid?
// ignoreOneWay makes the one-way platform (8) empty.
bool FeetBlockedBy(int c, int g, int h, int tileW, int tileH, bool ignoreOneWay);

// Is there a wall in the cells beside a box whose bottom-centre pixel is
// (x, y)? Only the full solids count, floor slopes in the feet row and ceiling
// slopes in the head row hide what lies beyond them. side -1 looks left, +1
// right. cellType(cx, cy) gives the collision type of a cell. A box whose
// BlockY is 0 has no rows and is never blocked sideways.
template <class CellType>
bool WallBeside(CellType&& cellType, int64_t x, int64_t y, int blockX, int blockY, int side,
                int tileW, int tileH) {
  if (blockY <= 0) return false;  // a box without rows
  const int feetRow = FloorDiv(y, tileH);
  const int headRow = FloorDiv(y - blockY + 1, tileH);
  const int centre = FloorDiv(x, tileW);
  const int outer = side < 0 ? FloorDiv(x - blockX, tileW) : FloorDiv(x + blockX + 1, tileW);
  const int step = side < 0 ? -1 : 1;
  bool result = false;
  for (int64_t row = feetRow; row >= headRow; --row) {
    bool exempt = false;
    for (int col = centre;; col += step) {
      const int c = cellType(col, static_cast<int>(row));
      if (c >= 9 && c <= 14 && row == headRow) exempt = true;
      if (!exempt && (c == 1 || c == 15)) result = true;
      if (row == feetRow && c >= 2 && c <= 7) {
        result = false;
        exempt = true;
      }
      if (col == outer) break;
    }
  }
  return result;
}
