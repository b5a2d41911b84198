#pragma once
// The markers a world map's info layer holds for each level: its entrances,
// the spot its completion flag flies to, and the tiles toggled when it is
// completed. All carry 2 in the high byte and the level number in bits 12-23.
#include <cstdint>

class TLevelMap;

// The first flag spot of the level, row by row; false when there is none.
bool FindFlagSpot(const TLevelMap& map, int32_t level, int32_t& x, int32_t& y);
// Toggles the level's marked tiles and clears every marker of the level.
void ClearLevelMarks(TLevelMap& map, int32_t level);
