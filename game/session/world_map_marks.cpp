/*
 * Finds and clears a level's markers by scanning the info layer, which is indexed column first.
 * Callers need the flag spot before clearing, since clearing wipes that marker too.
 */
#include "game/session/world_map_marks.h"

#include "world/level/info.h"
#include "world/level/level_map.h"

bool FindFlagSpot(const TLevelMap& map, int32_t level, int32_t& x, int32_t& y) {
  const int32_t spot = MakeLevelLink(level, LINK_FLAG);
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
  const int32_t toggle = MakeLevelLink(level, LINK_TOGGLE);
  for (int32_t cy = 0; cy < map.MapHeight; ++cy)
    for (int32_t cx = 0; cx < map.MapWidth; ++cx) {
      int32_t& info = map.InfoLayer[cx][cy];
      // The tile is swapped before the marker is zeroed below; without a tile set, only the marker
      // goes.
      if (info == toggle && map.FTileSet)
        map.LevelMap[cx][cy] = map.FTileSet->GetToggledTile(map.LevelMap[cx][cy]);
      if (IsLinkOfLevel(info, level)) info = 0;
    }
}
