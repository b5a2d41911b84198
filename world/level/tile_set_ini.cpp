// Import of a tile-set INI file: section "TileSet" and one section "Tile<i>"
// per tile, every slot filled whether or not its section exists.
#include <algorithm>

#include "engine/startup/ini.h"
#include "world/level/tile_set.h"

void TTileSet::ReadTilesetIni(const std::string& path) {
  TIniParser ini;
  ini.Init();
  ini.LoadIniFile(path);
  // Bounded like a ".til" file: the loop below runs over every slot.
  MaxTile = std::clamp(ini.GetInt("TileSet", "MaxTile", -1), -1, 65535);
  EdgeTile = ini.GetInt("TileSet", "EdgeTile", 0);
  ImageFile = ini.GetString("TileSet", "ImageFile", "");
  Tiles.assign(static_cast<std::size_t>(MaxTile + 1), nullptr);
  AnimatedTiles.clear();
  for (int32_t i = 0; i <= MaxTile; ++i) {
    const std::string section = "Tile" + std::to_string(i);
    auto tile = TTile::Create(i);
    tile->Collision = static_cast<uint8_t>(ini.GetInt(section, "Collision", 0));
    tile->AnimDelay = static_cast<uint8_t>(ini.GetInt(section, "AnimDelay", 0));
    tile->TileInfo = static_cast<uint8_t>(ini.GetInt(section, "TileInfo", 0));
    tile->TileGroup = static_cast<uint8_t>(ini.GetInt(section, "TileGroup", 0));
    tile->ToggleTile = ini.GetInt(section, "ToggleTile", -1);
    const int a = static_cast<uint8_t>(ini.GetInt(section, "Animate", 0));
    if (a > 0) AnimatedTiles.push_back(tile);
    tile->ImageIndex.resize(static_cast<std::size_t>(a) + 1);
    for (int j = 0; j <= a; ++j) tile->ImageIndex[static_cast<std::size_t>(j)] = ini.GetInt(section, "Image" + std::to_string(j), 0);
    Tiles[static_cast<std::size_t>(i)] = std::move(tile);
  }
}
