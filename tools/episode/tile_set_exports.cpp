/*
 * Writes a finished tile set in two separate forms. The INI form goes tile by tile; the chip set
 * goes cell by cell, so it first has to map tiles back to the cells they show.
 */
#include "tools/episode/tile_set_exports.h"

#include <filesystem>

#include "engine/startup/ini.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tools/episode/canvas.h"
#include "tools/episode/tile_painter.h"
#include "world/level/tile_set.h"

namespace episode {

bool WriteTileSetIni(const TTileSet& set, const std::string& path) {
  TIniParser ini;
  ini.Init();
  ini.SetInt("TileSet", "MaxTile", set.MaxTile);
  ini.SetInt("TileSet", "EdgeTile", set.EdgeTile);
  ini.SetString("TileSet", "ImageFile", set.ImageFile);
  for (const auto& tile : set.Tiles) {
    // Empty slots get no section, so section numbers may have gaps.
    if (!tile) continue;
    std::string sec = "Tile" + std::to_string(tile->ID);
    ini.SetInt(sec, "Collision", tile->Collision);
    ini.SetInt(sec, "AnimDelay", tile->AnimDelay);
    ini.SetInt(sec, "TileInfo", tile->TileInfo);
    ini.SetInt(sec, "TileGroup", tile->TileGroup);
    ini.SetInt(sec, "ToggleTile", tile->ToggleTile);
    // The index of the last frame, not the count: three frames give 2.
    ini.SetInt(sec, "Animate", static_cast<int32_t>(tile->ImageIndex.size()) - 1);
    for (size_t j = 0; j < tile->ImageIndex.size(); ++j)
      ini.SetInt(sec, "Image" + std::to_string(j), tile->ImageIndex[j]);
  }
  return ini.SaveIniFile(path) && std::filesystem::exists(path);
}

bool WriteChipSet(const TTileSet& set, const Canvas& sheet, const std::vector<int32_t>& palette,
                  const std::string& path) {
  int cols = sheet.Width() / kTileSize, rows = sheet.Height() / kTileSize;
  std::vector<int32_t> collision(cols * rows, 0);
  std::vector<bool> taken(cols * rows, false);
  for (const auto& tile : set.Tiles) {
    if (!tile || tile->ImageIndex.empty()) continue;
    int cell = tile->ImageIndex[0];
    // taken is needed because a first tile with collision 0 must also keep its cell.
    if (cell < 0 || cell >= cols * rows || taken[cell]) continue;
    taken[cell] = true;
    collision[cell] = tile->Collision;
  }
  TStreamPtr f = BigEndianStream(WriteFile(path));
  if (!f) return false;
  // collision is indexed row by row but written by column: with 16 columns, the second value is
  // that of cell 16.
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) f->WriteInt(collision[c + r * cols]);
  f->Close();
  return SavePixmapPNG(sheet.ToPixmap(palette), std::filesystem::path(path).replace_extension(".png").string());
}

}  // namespace episode
