#pragma once
// Which tiles of a level the view shows, and where the parallax background
// starts. One extra column and row are walked for the partly shown tiles.
#include <cstdint>

struct TViewAxis {
  int32_t First = 0;   // level column (row) shown at index 0
  int32_t Shift = 0;   // pixels the first tile starts left of (above) the screen edge
  int32_t Count = 0;   // indices 0 .. Count - 1 are walked
};

// view: the screen's size in pixels on this axis; cam: the camera's corner.
TViewAxis ViewAxis(float view, int32_t tile, int32_t cam);

// The background picture's offset on one axis for a scroll mode: 1 moves
// with the camera, 2 at half its speed, anything else stays fixed.
int32_t ParallaxOffset(uint8_t mode, int32_t cam, int32_t tile);
