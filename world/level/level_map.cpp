#include "world/level/level_map.h"

#include "platform/embedded_data.h"
#include "resources/embedded.h"

namespace {
// Create registers again for programs whose linker dropped this initialiser.
const bool kRegistered = (RegisterLevelData(), true);
}  // namespace

void RegisterLevelData() {
  const char name[] = "incbin/colpics.png";
  if (const TEmbeddedFile* f = FindEmbeddedFile(name)) RegisterEmbeddedData(name, f->Data, f->Size);
}

std::unique_ptr<TLevelMap> TLevelMap::Create() {
  (void)kRegistered;
  RegisterLevelData();
  return std::make_unique<TLevelMap>();
}

void TLevelMap::LoadTileset() {
  FTileSet = TTileSet::Create();
  FTileSet->LoadTileset("Data/Tileset/" + Tileset + ".til");
}

int32_t TLevelMap::GetCollisionID(int32_t x, int32_t y) const {
  if (!InLevel(x, y) || !FTileSet) return 0;
  return FTileSet->GetCollisionInfo(LevelMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
}

uint8_t TLevelMap::GetTileGroup(int32_t x, int32_t y) const {
  if (!InLevel(x, y) || !FTileSet) return 0;
  return FTileSet->GetTileGroup(LevelMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
}

int32_t TLevelMap::GetInfo(int32_t x, int32_t y) const {
  if (!InLevel(x, y)) return 0;
  return InfoLayer[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

uint8_t TLevelMap::GetTileType(int32_t x, int32_t y) const {
  if (!InLevel(x, y) || !FTileSet) return 0;
  return FTileSet->GetTileInfo(LevelMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
}

bool TLevelMap::IsHostile(int32_t x, int32_t y) const { return GetTileType(x, y) == TILETYPE_DEADLY; }

int32_t TLevelMap::ToggleTile(int32_t x, int32_t y) {
  if (!InLevel(x, y) || !FTileSet) return 0;
  auto toggle = [this](int32_t cx, int32_t cy) {
    int32_t& cell = LevelMap[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
    cell = FTileSet->GetToggledTile(cell);
  };
  const uint8_t group = GetTileGroup(x, y);
  if (group == 0) {
    toggle(x, y);
    return 0;
  }
  // (x, y) is the top-left corner of the block: each column down to the first
  // cell of another group, and on to the right while the top cell, once
  // toggled, still belongs to the group.
  for (int32_t cx = x; cx < MapWidth; ++cx) {
    for (int32_t cy = y; cy < MapHeight && GetTileGroup(cx, cy) == group; ++cy) toggle(cx, cy);
    if (GetTileGroup(cx, y) != group) break;
  }
  return 0;
}
