/*
 * Steps a tile through its frames and answers which sheet cell and toggle partner it has now.
 */
#include "world/level/tile_set.h"

void TTile::Animate(int32_t tick) {
  // The zero test must precede the modulo, which would divide by zero.
  if (AnimDelay == 0 || ImageIndex.empty() || tick % AnimDelay != 0) return;
  AnimIndex = (AnimIndex + 1) % static_cast<int32_t>(ImageIndex.size());
}

int32_t TTile::GetImageIndex() const {
  if (AnimIndex < 0 || AnimIndex >= static_cast<int32_t>(ImageIndex.size())) return 0;
  return ImageIndex[static_cast<std::size_t>(AnimIndex)];
}

int32_t TTile::GetToggledTile() const { return ToggleTile == -1 ? ID : ToggleTile; }
