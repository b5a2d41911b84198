#pragma once
// The way back from a tile-set file to its source: what an author did in the
// tile-set editor, written as content/tilesets/NAME.txt.
#include <string>

class TTileSet;

namespace episode {

// The source text of set. base is the set's source as it is: it names the
// tiles and the looks of the sheet's cells, and its remarks, order and
// layout are kept; a tile it lacks is appended as "tile_N". False with a
// message when a frame is no look of base or a value has no written form.
bool TileSetToText(const TTileSet& set, const std::string& base, std::string& text, std::string& error);

}  // namespace episode
