/*
 * Loads a tile set in two stages, first the tile records and then the sheet picture they index,
 * and answers queries by tile number. The records come first because they supply ImageFile, the
 * name of the sheet. Each query goes through GetTile, which turns a bad number into null and so
 * into 0 or false. Animate changes the records that the queries read.
 */
#include "world/level/tile_set.h"

#include "engine/startup/config.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "world/level/critical_error.h"
#include "world/level/data_name.h"

namespace {
const char kTilesetFolder[] = "Data/Tileset/";
}

int32_t TTileSet::LoadTileset(const std::string& path) {
  // CriticalError ends the program, so the failing cases need no break and the sheet is loaded
  // only after a good read.
  switch (ReadTilesetFile(path)) {
    case TTilesetRead::CannotOpen:
      CriticalError("CRITICAL ERROR:\nTileSet could not be read.\nFile: " + path);
    case TTilesetRead::Unreadable:
      CriticalError("CRITICAL ERROR:\nTileSet file has an unknown version number.\nFile: " + path);
    case TTilesetRead::Ok:
      break;
  }
  LoadGraphics(kTilesetFolder);
  return 0;
}

int32_t TTileSet::LoadTilesetIni(const std::string& path) {
  ReadTilesetIni(path);
  LoadGraphics(kTilesetFolder);
  return 0;
}

void TTileSet::LoadGraphics(const std::string& folder) {
  const std::string path = folder + ImageFile + ".png";
  // A sheet name leading out of "Data/" is not looked for.
  auto pixmap = IsSafeDataName(ImageFile) ? LoadPixmap(path) : nullptr;
  if (!pixmap) CriticalError("CRITICAL ERROR:\nTileset image file not found.\nFile: " + path);
  if (!SetSheet(pixmap))
    CriticalError("CRITICAL ERROR:\nTileset image size is no multiple of tile size.\nFile: " + path);
}

bool TTileSet::SetSheet(const std::shared_ptr<TPixmap>& pixmap) {
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  const int w = PixmapWidth(pixmap), h = PixmapHeight(pixmap);
  // A tile size of 0 from a broken game.ini fits no sheet.
  if (tw <= 0 || th <= 0 || w % tw != 0 || h % th != 0) return false;
  // A 320 x 160 sheet with 16 x 16 tiles gives 10 * 20 = 200 cells, numbered 0 to 199.
  TileCells = (h / th) * (w / tw);
  TilePic = LoadAnimImage(pixmap, tw, th, 0, TileCells, -1);
  return true;
}

void TTileSet::Animate() {
  // The mask wraps the tick to 0 after 0xFFFFFF, so it never turns negative.
  AnimTick = (AnimTick + 1) & 0xFFFFFF;
  // The list shares its records with Tiles, so GetImageIndex sees the new frame at once.
  for (const auto& tile : AnimatedTiles) tile->Animate(AnimTick);
}

TTile* TTileSet::GetTile(int32_t tile) const {
  if (tile < 0 || tile > MaxTile || tile >= static_cast<int32_t>(Tiles.size())) return nullptr;
  return Tiles[static_cast<std::size_t>(tile)].get();
}

int32_t TTileSet::GetImageIndex(int32_t tile) const {
  const TTile* t = GetTile(tile);
  if (!t) return 0;
  const int32_t frame = t->GetImageIndex();
  // Frame numbers come unchecked from the tile file, so one past the sheet falls back to cell 0.
  return frame >= 0 && frame < TileCells ? frame : 0;
}

uint8_t TTileSet::GetCollisionInfo(int32_t tile) const {
  const TTile* t = GetTile(tile);
  return t ? t->Collision : 0;
}

uint8_t TTileSet::GetTileInfo(int32_t tile) const {
  const TTile* t = GetTile(tile);
  // TileInfo 0x83 gives type 3 here, while its top bit makes IsForeground true.
  return t ? t->TileInfo & TILEINFO_TYPEMASK : 0;
}

bool TTileSet::IsForeground(int32_t tile) const {
  const TTile* t = GetTile(tile);
  return t && (t->TileInfo & TILEINFO_FOREGROUND) != 0;
}

uint8_t TTileSet::GetTileGroup(int32_t tile) const {
  const TTile* t = GetTile(tile);
  return t ? t->TileGroup : 0;
}

int32_t TTileSet::GetToggledTile(int32_t tile) const {
  const TTile* t = GetTile(tile);
  return t ? t->GetToggledTile() : 0;
}
