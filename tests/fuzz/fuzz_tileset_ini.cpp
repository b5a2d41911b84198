// The tile-set INI import (without the sheet picture).
#include "tests/fuzz/fuzz_support.h"
#include "world/level/tile_set.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartLikeTheProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TTileSet set;
  set.ReadTilesetIni(WriteScratchFile("tileset.ini", data, size));
  // A set without tiles has MaxTile -1; MaxTile 9 allows up to 10 tiles. The sum is made in 64
  // bits, so the largest 32-bit MaxTile cannot overflow it.
  Require(set.MaxTile >= -1 && static_cast<int64_t>(set.Tiles.size()) <= static_cast<int64_t>(set.MaxTile) + 1,
          "the imported tile list fits its MaxTile");
  return 0;
}
