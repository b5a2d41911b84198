#include "game/session/world_map_marks.h"

#include "world/level_map.h"

namespace {

int32_t LevelMark(int32_t level) { return kWorldMark | static_cast<int32_t>(static_cast<uint32_t>(level) << 12); }

}  // namespace

bool FindFlagSpot(const TLevelMap& map, int32_t level, int32_t& x, int32_t& y) {
  const int32_t spot = LevelMark(level) | kMarkFlagSpot;
  for (int32_t cy = 0; cy < map.MapHeight; ++cy)
    for (int32_t cx = 0; cx < map.MapWidth; ++cx)
      if (map.InfoLayer[cx][cy] == spot) {
        x = cx;
        y = cy;
        return true;
      }
  return false;
}

void ClearLevelMarks(TLevelMap& map, int32_t level) {
  const int32_t mark = LevelMark(level);
  for (int32_t cy = 0; cy < map.MapHeight; ++cy)
    for (int32_t cx = 0; cx < map.MapWidth; ++cx) {
      int32_t& info = map.InfoLayer[cx][cy];
      if (info == (mark | kMarkToggle) && map.FTileSet)
        map.LevelMap[cx][cy] = map.FTileSet->GetToggledTile(map.LevelMap[cx][cy]);
      if ((info & ~0xFFF) == mark) info = 0;
    }
}
