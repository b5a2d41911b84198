// Import of a chip-set file: 32-bit big-endian collision types, one per
// 16 x 16 cell of its companion picture, column by column; the tiles are
// numbered row by row.
#include "editors/tile_editor/tile_editor.h"
#include "engine/screen/renderer.h"
#include "platform/filesystem.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "platform/system.h"

namespace {
constexpr int32_t kChipSize = 16;

std::string WithPngExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExt ? path.substr(0, dot) : path) + ".png";
}
}  // namespace

bool TTileEditor::ImportChipSet() {
  FileName.clear();
  const std::string path = FileRequester("Open ChipSet", "ChipSet file:tnx", false, Dir);
  if (path.empty()) return false;
  ShowWorking("Importing ChipSet...");

  const int64_t size = FileSize(path);
  const int32_t values = size > 0 ? static_cast<int32_t>(size / 4) : 0;
  TileSet = TTileSet::Create();
  TileSet->ImageFile = StripAll(path);
  TileSet->MaxTile = values - 1;
  TileSet->Tiles.assign(static_cast<std::size_t>(values), nullptr);

  const std::shared_ptr<TPixmap> picture = LoadPixmap(WithPngExtension(path));
  const int32_t columns = PixmapWidth(picture) / kChipSize, rows = PixmapHeight(picture) / kChipSize;

  const TStreamPtr file = BigEndianStream(ReadFile(path));
  if (!file) return false;
  int32_t read = 0;
  for (int32_t c = 0; c < columns; ++c)
    for (int32_t r = 0; r < rows; ++r) {
      // The bytes of a value cut short by the file's end are no value.
      const int32_t value = read++ < values ? file->ReadInt() : 0;
      const int32_t t = c + r * columns;
      if (t >= values) continue;
      auto tile = TTile::Create(t);
      tile->Collision = static_cast<uint8_t>(value & 0xFF);
      tile->ToggleTile = -1;
      tile->ImageIndex = {t};
      TileSet->Tiles[static_cast<std::size_t>(t)] = std::move(tile);
    }
  file->Close();
  const std::string dir = ExtractDir(path);
  TileSet->LoadGraphics(dir.empty() ? "" : dir + "/");
  return true;
}
