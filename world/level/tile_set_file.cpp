// The ".til" file: version byte, sheet name, edge tile, MaxTile, then the
// tile records in ascending number. Version 2 adds the tile-info byte.
#include <algorithm>

#include "platform/replace_file.h"
#include "world/level/data_name.h"
#include "world/level/length_string.h"
#include "world/level/tile_set.h"

namespace {
constexpr int kWrittenVersion = 2;
constexpr int32_t kMaxTileLimit = 65535;
// ID, three or four bytes, toggle partner, frame count, one frame.
constexpr int64_t MinRecordSize(int version) { return version >= 2 ? 17 : 16; }
}  // namespace

TTilesetRead TTileSet::ReadTilesetFile(const std::string& path) {
  auto file = ReadFile(path);
  if (!file) return TTilesetRead::CannotOpen;
  const bool ok = ReadTileset(file);
  file->Close();
  return ok ? TTilesetRead::Ok : TTilesetRead::Unreadable;
}

bool TTileSet::ReadTileset(const TStreamPtr& raw) {
  Tiles.clear();
  AnimatedTiles.clear();
  EdgeTile = 0;
  MaxTile = -1;
  ImageFile.clear();
  auto s = BigEndianStream(raw);
  if (!s) return false;

  const int version = s->ReadByte();
  std::string image;
  if (version > kWrittenVersion || !ReadLengthString(s, image) || !IsSafeDataName(image)) return false;
  const int32_t edge = s->ReadInt();
  const int32_t maxTile = s->ReadInt();
  if (maxTile < -1 || maxTile > kMaxTileLimit) return false;
  const int32_t count = s->ReadInt();

  std::vector<TTilePtr> tiles(static_cast<std::size_t>(maxTile + 1));
  std::vector<TTilePtr> animated;
  // A count beyond what the file holds stops at its end.
  for (int32_t i = 0; i < count && BytesLeft(s) >= MinRecordSize(version); ++i) {
    const int32_t id = s->ReadInt();
    if (id < 0 || id > maxTile) return false;
    auto tile = TTile::Create(id);
    tile->Collision = s->ReadByte();
    tile->AnimDelay = s->ReadByte();
    tile->TileGroup = s->ReadByte();
    if (version >= 2) tile->TileInfo = s->ReadByte();
    tile->ToggleTile = s->ReadInt();
    const int n = s->ReadByte();
    if (n > 0 && tile->AnimDelay > 0) animated.push_back(tile);
    tile->ImageIndex.resize(static_cast<std::size_t>(n) + 1);
    for (auto& frame : tile->ImageIndex) frame = s->ReadInt();
    tiles[static_cast<std::size_t>(id)] = std::move(tile);
  }

  Tiles = std::move(tiles);
  AnimatedTiles = std::move(animated);
  EdgeTile = edge;
  MaxTile = maxTile;
  ImageFile = image;
  return true;
}

int32_t TTileSet::SaveTileset(const std::string& path) const {
  // A failed write keeps the old tile set.
  auto bytes = CreateMemoryStream();
  WriteTileset(bytes);
  ReplaceFileWith(path, bytes->Data());
  return 0;
}

void TTileSet::WriteTileset(const TStreamPtr& raw) const {
  auto s = BigEndianStream(raw);
  if (!s) return;
  s->WriteByte(kWrittenVersion);
  WriteLengthString(s, ImageFile);
  s->WriteInt(EdgeTile);
  // The reader refuses a record above MaxTile and a MaxTile past the limit:
  // the number written covers every tile of the list that can be stored, so
  // the file always opens again.
  int32_t maxTile = std::clamp(MaxTile, -1, kMaxTileLimit);
  const std::size_t stored = std::min(Tiles.size(), static_cast<std::size_t>(kMaxTileLimit) + 1);
  int32_t count = 0;
  for (std::size_t id = 0; id < stored; ++id)
    if (Tiles[id]) {
      ++count;
      maxTile = std::max(maxTile, static_cast<int32_t>(id));
    }
  s->WriteInt(maxTile);
  s->WriteInt(count);
  for (std::size_t id = 0; id < stored; ++id) {
    const TTile* tile = Tiles[id].get();
    if (!tile) continue;
    // The record holds 1 to 256 frames.
    std::vector<int32_t> frames = tile->ImageIndex;
    if (frames.empty()) frames.push_back(0);
    if (frames.size() > 256) frames.resize(256);
    s->WriteInt(static_cast<int32_t>(id));
    s->WriteByte(tile->Collision);
    s->WriteByte(tile->AnimDelay);
    s->WriteByte(tile->TileGroup);
    s->WriteByte(tile->TileInfo);
    s->WriteInt(tile->ToggleTile);
    s->WriteByte(static_cast<uint8_t>(frames.size() - 1));
    for (int32_t frame : frames) s->WriteInt(frame);
  }
}
