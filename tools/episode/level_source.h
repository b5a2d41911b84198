#pragma once
// A level source (content/levels/NAME.txt): its properties, the legends of
// tile and object characters, and one character grid per layer.
#include <cstdint>
#include <string>

class TLevel;

namespace episode {

struct TileSetSource;

// What a character of [objects] stands for.
struct ObjectSymbol {
  enum Kind { None, Value, Link, Spot } What = None;
  int32_t Info = 0;  // Value: the info value itself
  char Target = 0;   // Link: the spot it points to
};

// "none", "spot", "link X", "entrance N", "flag N", "done N", an actor's item
// number (decimal) or any info value in hexadecimal ("0x1005003").
bool ParseObject(const std::string& text, ObjectSymbol& sym);

// The tile of a [tiles] meaning: a tile name of tiles, or else a tile number
// in decimal, which may name no tile of the set.
bool TileValue(const TileSetSource& tiles, const std::string& meaning, int32_t& value);

// Reads the properties of a level source without its grids: the tile set it
// names, so that the caller can hand the right one to BuildLevel.
bool ReadLevelTileset(const std::string& path, std::string& tileset, std::string& error);

// Fills level from the source; tile names are those of tiles.
bool BuildLevel(const std::string& path, const TileSetSource& tiles, TLevel& level, std::string& error);

}  // namespace episode
