#pragma once
// Tile sets: the catalogue of tiles that a level's layers refer to by number,
// with collision type, tile type, group, toggle partner and animation frames
// (cells of one sheet picture). Stored in ".til" files under "Data/Tileset/"
// or imported from a tile-set INI file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/stream.h"

class TImage;
class TPixmap;

// Tile types: bits 0-6 of TTile::TileInfo. Bit 7 draws a main-layer tile over
// the game objects.
enum : uint8_t {
  TILETYPE_PLAIN = 0,
  TILETYPE_DOOR = 1,
  TILETYPE_WALLSWITCH = 2,
  TILETYPE_DEADLY = 3,
  TILETYPE_POLE = 4,
  TILETYPE_FLOORSWITCH = 5,
  TILETYPE_KEYSOCKET = 10,  // 10-16: socket for key gem 0-6
  TILETYPE_AMMO = 20,
  TILETYPE_LIFE = 21,
  TILETYPE_POINTS = 22,     // 22-27: 100, 200, 500, 1000, 2000, 5000 points
  TILETYPE_DROP = 28,
};
constexpr uint8_t TILEINFO_TYPEMASK = 0x7F;
constexpr uint8_t TILEINFO_FOREGROUND = 0x80;

class TTile {
 public:
  explicit TTile(int32_t id = 0) : ID(id) {}
  static std::shared_ptr<TTile> Create(int32_t id) { return std::make_shared<TTile>(id); }

  // Steps to the next frame when tick is a multiple of AnimDelay (0 = never).
  void Animate(int32_t tick);
  // The sheet cell of the current frame; 0 without frames.
  int32_t GetImageIndex() const;
  // ToggleTile, or ID when the tile toggles into itself (-1).
  int32_t GetToggledTile() const;

  int32_t ID = 0;
  uint8_t Collision = 0;  // 0-22 collision types; 23-255 hold up feet only
  uint8_t AnimDelay = 0;
  uint8_t TileInfo = 0;
  uint8_t TileGroup = 0;  // 0 = no group
  int32_t AnimIndex = 0;  // index into ImageIndex
  int32_t ToggleTile = -1;
  std::vector<int32_t> ImageIndex;  // sheet cells, row by row from 0
};

using TTilePtr = std::shared_ptr<TTile>;

// Why a ".til" file could not be read.
enum class TTilesetRead { Ok, CannotOpen, Unreadable };

class TTileSet {
 public:
  static std::unique_ptr<TTileSet> Create() { return std::make_unique<TTileSet>(); }

  // Imports a tile-set INI file, then LoadGraphics("Data/Tileset/"). Returns 0.
  int32_t LoadTilesetIni(const std::string& path);
  // Reads a ".til" file, then LoadGraphics("Data/Tileset/"). Returns 0. A file
  // that cannot be opened or read shows "CRITICAL ERROR: ..." and ends the program.
  int32_t LoadTileset(const std::string& path);
  // Writes a version-2 ".til" file, replacing the old one whole; silently
  // nothing (the old file kept) when it cannot be written.
  int32_t SaveTileset(const std::string& path) const;
  // One frame of play.
  void Animate();
  // Loads folder + ImageFile + ".png" as the sheet; a missing sheet or one that
  // is not a whole number of tiles shows "CRITICAL ERROR: ..." and ends the program.
  void LoadGraphics(const std::string& folder);

  // Queries by tile number; an invalid number (outside 0..MaxTile, or an empty
  // slot) gives 0 / false.
  int32_t GetImageIndex(int32_t tile) const;  // also 0 when the frame is no cell of the sheet
  uint8_t GetCollisionInfo(int32_t tile) const;
  uint8_t GetTileInfo(int32_t tile) const;  // the tile type, TileInfo AND 0x7F
  bool IsForeground(int32_t tile) const;
  uint8_t GetTileGroup(int32_t tile) const;
  int32_t GetToggledTile(int32_t tile) const;
  // The record of a valid tile number, else null.
  TTile* GetTile(int32_t tile) const;

  // The ".til" content without the sheet: read from and written to a stream
  // (wrapped big-endian here). Reading replaces Tiles, AnimatedTiles,
  // EdgeTile, MaxTile and ImageFile; a damaged or unknown file gives false
  // and leaves an empty set.
  bool ReadTileset(const TStreamPtr& stream);
  void WriteTileset(const TStreamPtr& stream) const;
  // The ".til" file without the sheet and without ending the program.
  TTilesetRead ReadTilesetFile(const std::string& path);
  // The INI import without the sheet.
  void ReadTilesetIni(const std::string& path);
  // Cuts the sheet from a pixel buffer; false when its size is no multiple of
  // the tile size (the sheet is then left as it was).
  bool SetSheet(const std::shared_ptr<TPixmap>& pixmap);

  std::vector<TTilePtr> Tiles;  // MaxTile + 1 slots; null = no tile of that number
  std::vector<TTilePtr> AnimatedTiles;
  int32_t EdgeTile = 0;
  std::shared_ptr<TImage> TilePic;
  std::string ImageFile;  // sheet name without folder and ".png"
  int32_t TileCells = 0;
  int32_t MaxTile = 0;
  int32_t AnimTick = 0;
};

