#pragma once
// A level source (content/levels/NAME.txt): its properties, the legends of
// tile and object characters, and one character grid per layer.
#include <string>

class TLevel;

namespace episode {

struct TileSetSource;

// Reads the properties of a level source without its grids: the tile set it
// names, so that the caller can hand the right one to BuildLevel.
bool ReadLevelTileset(const std::string& path, std::string& tileset, std::string& error);

// Fills level from the source; tile names are those of tiles.
bool BuildLevel(const std::string& path, const TileSetSource& tiles, TLevel& level, std::string& error);

}  // namespace episode
