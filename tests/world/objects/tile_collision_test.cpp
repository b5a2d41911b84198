/*
 * Pins down the tile collision rules pixel by pixel on 16 x 16 cells. Two tables probe single
 * points with HeadBlockedBy and FeetBlockedBy, one test checks how PixelToCell splits coordinates,
 * and the rest ask WallBeside about a box in a sparse grid. The grid is passed as a callable, so
 * no level has to be built. Left and Right differ only in the direction they hand on.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "world/objects/tile_collision.h"

namespace {

constexpr int kTW = 16, kTH = 16;

// One probe: a collision type, a pixel inside its cell, whether one-way tiles are ignored, and the
// expected answer.
struct TPointCase {
  int C, G, H;
  bool Ignore;
  bool Blocked;
};

TEST(TileCollision, HeadAroundEachSlopeLine) {
  // Floors block the head strictly below their line, ceilings on and above it.
  const TPointCase cases[] = {
      {0, 5, 5, false, false},   {1, 0, 0, false, true},    {15, 9, 3, false, true},
      {2, 10, 5, false, false},  {2, 10, 6, false, true},   {3, 4, 10, false, false},
      {3, 4, 11, false, true},   {4, 15, 8, false, false},  {4, 15, 9, false, true},
      {5, 0, 7, false, false},   {5, 0, 8, false, true},    {6, 7, 7, false, false},
      {6, 7, 8, false, true},    {7, 3, 12, false, false},  {7, 3, 13, false, true},
      {9, 15, 8, false, true},   {9, 15, 9, false, false},  {10, 0, 7, false, true},
      {10, 0, 8, false, false},  {11, 10, 5, false, true},  {11, 10, 6, false, false},
      {12, 4, 10, false, true},  {12, 4, 11, false, false}, {13, 3, 12, false, true},
      {13, 3, 13, false, false}, {14, 7, 7, false, true},   {14, 7, 8, false, false},
      {8, 5, 0, false, false},   {16, 6, 3, false, false},  {21, 0, 15, false, false},
      {22, 4, 15, false, true},  {22, 4, 15, true, false},  {22, 4, 14, false, false},
      {40, 8, 8, false, false},  {255, 0, 15, false, false},
  };
  // The cases come in pairs around a line. Floor type 2 at g 10 has its line at h 5, so 5 is free
  // and 6 blocks, while ceiling type 11 at the same g blocks at 5 and is free at 6. Type 22 stops
  // the head on row 15 only, and Ignore lifts that.
  for (const TPointCase& t : cases)
    EXPECT_EQ(HeadBlockedBy(t.C, t.G, t.H, kTW, kTH, t.Ignore), t.Blocked)
        << "type " << t.C << " g " << t.G << " h " << t.H << " ignore " << t.Ignore;
}

TEST(TileCollision, FeetAroundEachSlopeLine) {
  // Floors hold the feet on their line and below; one-way slopes only on it.
  const TPointCase cases[] = {
      {0, 0, 15, false, false},  {22, 3, 15, false, false}, {1, 0, 0, false, true},
      {2, 8, 3, false, false},   {2, 8, 4, false, true},    {2, 8, 15, false, true},
      {3, 4, 9, false, false},   {3, 4, 10, false, true},   {4, 15, 7, false, false},
      {4, 15, 8, false, true},   {5, 0, 6, false, false},   {5, 0, 7, false, true},
      {6, 7, 6, false, false},   {6, 7, 7, false, true},    {7, 3, 11, false, false},
      {7, 3, 12, false, true},   {8, 9, 0, false, true},    {8, 9, 0, true, false},
      {8, 9, 1, false, false},   {16, 6, 2, false, false},  {16, 6, 3, false, true},
      {16, 6, 4, false, false},  {17, 4, 10, false, true},  {17, 4, 11, false, false},
      {18, 15, 8, false, true},  {18, 15, 9, false, false}, {19, 0, 7, false, true},
      {19, 0, 6, false, false},  {20, 7, 7, false, true},   {20, 7, 8, false, false},
      {21, 3, 12, false, true},  {21, 3, 11, false, false}, {9, 0, 0, false, true},
      {12, 15, 0, false, true},  {14, 0, 15, false, true},  {15, 3, 3, false, true},
      {23, 0, 0, false, true},   {40, 8, 8, false, true},   {40, 8, 8, true, true},
  };
  // Unlike the head, the feet are blocked on the line itself: type 2 at g 8 is free at h 3 and
  // blocks from h 4 down. One-way type 16 at g 6 blocks at h 3 alone. Ignore frees type 8 but has
  // no effect on type 40.
  for (const TPointCase& t : cases)
    EXPECT_EQ(FeetBlockedBy(t.C, t.G, t.H, kTW, kTH, t.Ignore), t.Blocked)
        << "type " << t.C << " g " << t.G << " h " << t.H << " ignore " << t.Ignore;
}

TEST(TileCollision, NegativePixelsFallIntoCellsOutsideTheLevel) {
  // Needs division that rounds down. Plain C++ division would turn -1 / 16 into cell 0 with
  // remainder -1, where cell -1 with pixel 15 is wanted. In the same way -17 is pixel 15 of cell
  // -2.
  const TCellPixel a = PixelToCell(-1, -16, kTW, kTH);
  EXPECT_EQ(a.CX, -1);
  EXPECT_EQ(a.G, 15);
  EXPECT_EQ(a.CY, -1);
  EXPECT_EQ(a.H, 0);
  const TCellPixel b = PixelToCell(-17, 31, kTW, kTH);
  EXPECT_EQ(b.CX, -2);
  EXPECT_EQ(b.G, 15);
  EXPECT_EQ(b.CY, 1);
  EXPECT_EQ(b.H, 15);
}

// A grid of collision types; everything not set is empty.
struct TGrid {
  std::map<std::pair<int, int>, int> Cells;
  int operator()(int cx, int cy) const {
    // Uses find, because the map's operator[] would insert cells and is not available in a const
    // method. Negative coordinates simply miss and read as empty.
    auto it = Cells.find({cx, cy});
    return it == Cells.end() ? 0 : it->second;
  }
};

// The box covers the rows y - by + 1 to y, so the default height with y 15 touches cell row 0
// only.
bool Left(const TGrid& g, int x, int y, int bx = 4, int by = 16) {
  return WallBeside(g, x, y, bx, by, -1, kTW, kTH);
}
bool Right(const TGrid& g, int x, int y, int bx = 4, int by = 16) {
  return WallBeside(g, x, y, bx, by, +1, kTW, kTH);
}

TEST(TileCollision, SideColumnsAreBlockXLeftAndBlockXPlusOneRight) {
  TGrid g;
  g.Cells[{3, 0}] = 1;  // columns 48-63
  g.Cells[{0, 0}] = 1;  // columns 0-15
  // The right column is x + bx + 1: 42 gives 47, just short of the wall, and 43 gives 48. The left
  // column is x - bx: 19 gives 15, inside the wall, and 20 gives 16.
  EXPECT_FALSE(Right(g, 42, 15));
  EXPECT_TRUE(Right(g, 43, 15));
  EXPECT_TRUE(Left(g, 19, 15));
  EXPECT_FALSE(Left(g, 20, 15));
}

TEST(TileCollision, SlopeInTheFeetRowHidesTheWallBeyond) {
  TGrid g;
  g.Cells[{2, 1}] = 2;
  g.Cells[{3, 1}] = 1;
  // The box stands in cell (2, 1); its right column reaches cell 3.
  EXPECT_FALSE(Right(g, 40, 31, 8));
  // The same solid one row higher is seen.
  g.Cells.erase({3, 1});
  g.Cells[{3, 0}] = 1;
  // Height 20 covers rows 12 to 31, so the box now reaches into cell row 0, where the slope in row
  // 1 hides nothing.
  EXPECT_TRUE(Right(g, 40, 31, 8, 20));
  // A wall nearer the centre than the slope is cancelled too.
  TGrid h;
  h.Cells[{2, 1}] = 1;
  h.Cells[{3, 1}] = 6;
  EXPECT_FALSE(Right(h, 40, 31, 8));
}

TEST(TileCollision, CeilingSlopeInTheHeadRowHidesTheCellsBeyond) {
  TGrid g;
  g.Cells[{2, 0}] = 9;
  g.Cells[{3, 0}] = 1;
  EXPECT_FALSE(Right(g, 40, 31, 8, 20));  // rows 12-31: head row 0
  g.Cells[{3, 1}] = 1;                    // a wall in the feet row is still seen
  EXPECT_TRUE(Right(g, 40, 31, 8, 20));
}

TEST(TileCollision, OnlyFullSolidsAreWalls) {
  // Types 8, 16, 23 and 40 hold up feet and 22 stops a head in the tables above, yet none of them
  // blocks sideways.
  for (int c : {8, 16, 22, 23, 40, 255}) {
    TGrid g;
    g.Cells[{3, 0}] = c;
    EXPECT_FALSE(Right(g, 43, 15)) << c;
  }
  TGrid breakable;
  breakable.Cells[{3, 0}] = 15;
  EXPECT_TRUE(Right(breakable, 43, 15));
}

TEST(TileCollision, NoRowsForAFlatBox) {
  TGrid g;
  g.Cells[{3, 0}] = 1;
  // The right column is 48 and does touch the wall's cell, but a height of 0 leaves no row to
  // test.
  EXPECT_FALSE(Right(g, 43, 10, 4, 0));
}

TEST(TileCollision, WallsLeftOfTheLevelStayEmpty) {
  TGrid g;
  g.Cells[{0, 0}] = 1;
  // A box at x -3 lies in cell -1, not in cell 0; its right column is in 0.
  EXPECT_FALSE(Left(g, -3, 15));
  // The right column is -3 + 5 = 2, in cell 0, while the left one is -7, in cell -1.
  EXPECT_TRUE(Right(g, -3, 15));
}

}  // namespace
