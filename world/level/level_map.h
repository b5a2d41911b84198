#pragma once
// A level with its tile set: the tile queries game objects use and the
// toggling of tiles by switches.
#include <cstdint>
#include <memory>

#include "world/level/level.h"
#include "world/level/tile_set.h"

class TLevelMap : public TLevel {
 public:
  // Also registers the level module's embedded pictures.
  static std::unique_ptr<TLevelMap> Create();

  // FTileSet = a new tile set from "Data/Tileset/" + Tileset + ".til"; a
  // missing or bad file ends the program.
  void LoadTileset();

  // Queries of the main layer at a cell; 0 / false outside the level.
  int32_t GetCollisionID(int32_t x, int32_t y) const;
  uint8_t GetTileGroup(int32_t x, int32_t y) const;
  int32_t GetInfo(int32_t x, int32_t y) const;  // the info layer
  uint8_t GetTileType(int32_t x, int32_t y) const;
  bool IsHostile(int32_t x, int32_t y) const;  // tile type 3
  // Toggles the tile at a cell, or the block of its group that has the cell
  // as its top-left corner. Nothing outside the level. Returns 0.
  int32_t ToggleTile(int32_t x, int32_t y);

  std::unique_ptr<TTileSet> FTileSet;  // null until LoadTileset
};

// Registers the collision-type icons "incbin/colpics.png" (23 icons of 16 x 16,
// one per collision type). Runs before the program's own code as well.
void RegisterLevelData();
