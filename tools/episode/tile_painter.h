#pragma once
// Draws the looks that the tile-set description names for its frames
// ("fill:rock", "shape:grass:2", "door:tl", ...) into 16 x 16 cells.
#include <string>

#include "tools/episode/canvas.h"

namespace episode {

constexpr int kTileSize = 16;

// True for the pixels a collision type 0-22 makes solid (for one-way types:
// the pixels of the line they stand on).
bool CollisionSolid(int type, int g, int h);

// Paints look into a fresh cell; false with a message for an unknown look.
bool PaintLook(const std::string& look, Canvas& cell, std::string& error);

}  // namespace episode
