#pragma once
// The way back from a level file to its source: what an author did in the
// level editor, written as content/levels/NAME.txt.
#include <string>

class TLevel;

namespace episode {

struct TileSetSource;

// The source text of level, whose tiles are named as in tiles. The legends
// of base (the level's source as it is; "" for none) are kept, with its
// characters and remarks, and extended by a character for every value they
// lack; the grids are made afresh. False with a message when the level
// cannot be written as characters.
bool LevelToText(const TLevel& level, const TileSetSource& tiles, const std::string& base, std::string& text,
                 std::string& error);

}  // namespace episode
