#pragma once
// The two files the tile-set editor imports, made from a finished tile set:
// a tile-set INI file and a chip-set file (".tnx") with its picture.
#include <memory>
#include <string>
#include <vector>

#include "tools/episode/canvas.h"

class TTileSet;

namespace episode {

// The INI form of set, naming the same sheet.
bool WriteTileSetIni(const TTileSet& set, const std::string& path);

// path (".tnx") holds the collision type of every 16 x 16 cell of sheet,
// column by column; the picture goes beside it with the extension ".png".
// A cell takes the collision of the first tile whose first frame it is.
bool WriteChipSet(const TTileSet& set, const Canvas& sheet, const std::vector<int32_t>& palette,
                  const std::string& path);

}  // namespace episode
