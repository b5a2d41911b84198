/*
 * Works out the first tile, pixel shift and tile count for one screen axis, and the background's
 * offset for a scroll mode.
 */
#include "game/session/view_cells.h"

TViewAxis ViewAxis(float view, int32_t tile, int32_t cam) {
  TViewAxis a;
  if (tile <= 0) return a;
  a.First = cam / tile;
  a.Shift = cam % tile;
  // A 320-pixel view of 16-pixel tiles gives 22: 20 that fill it and two more for the partly shown
  // edge.
  a.Count = static_cast<int32_t>(view / static_cast<float>(tile) + 1.0f) + 1;
  return a;
}

int32_t ParallaxOffset(uint8_t mode, int32_t cam, int32_t tile) {
  // The offset is 0 with the camera two tiles in. With 16-pixel tiles and cam 100 it is -68, or
  // -34 in mode 2.
  const int32_t o = -(cam - 2 * tile);
  if (mode == 1) return o;
  if (mode == 2) return o / 2;
  return 0;
}
