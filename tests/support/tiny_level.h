#pragma once
// Tiny levels for collision and movement tests, built in code: tile number n
// of the tile set has collision type n (0-255); tile 256 + t is an empty tile
// of tile type t.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/level/level_map.h"
#include "world/level/tile_set.h"

class TTinyLevel {
 public:
  TTinyLevel(int32_t width, int32_t height) : Map(TLevelMap::Create()) {
    Map->SetSize(width, height);
    auto set = TTileSet::Create();
    set->MaxTile = 256 + 127;
    for (int32_t i = 0; i <= set->MaxTile; ++i) {
      auto t = TTile::Create(i);
      if (i < 256) t->Collision = static_cast<uint8_t>(i);
      else t->TileInfo = static_cast<uint8_t>(i - 256);
      t->ImageIndex.push_back(0);
      set->Tiles.push_back(t);
    }
    Map->FTileSet = std::move(set);
  }

  // The main-layer tile of collision type c at the cell.
  TTinyLevel& Collision(int32_t x, int32_t y, int32_t c) {
    Map->LevelMap[x][y] = c;
    return *this;
  }
  // A row of cells from x0 to x1, inclusive.
  TTinyLevel& Row(int32_t x0, int32_t x1, int32_t y, int32_t c) {
    for (int32_t x = x0; x <= x1; ++x) Collision(x, y, c);
    return *this;
  }
  TTinyLevel& Column(int32_t x, int32_t y0, int32_t y1, int32_t c) {
    for (int32_t y = y0; y <= y1; ++y) Collision(x, y, c);
    return *this;
  }
  // An empty tile of tile type t at the cell.
  TTinyLevel& TileType(int32_t x, int32_t y, int32_t t) {
    Map->LevelMap[x][y] = 256 + t;
    return *this;
  }

  TLevelMap* operator->() { return Map.get(); }
  TLevelMap* get() { return Map.get(); }

  std::unique_ptr<TLevelMap> Map;
};
