/*
 * Places a picture centred in an output of another size and maps output points back to its pixels.
 */
#include "platform/picture_fit.h"

#include <algorithm>
#include <cstdint>

SDL_Rect FitPicture(int outWidth, int outHeight, int width, int height) {
  if (width <= 0 || height <= 0 || outWidth <= 0 || outHeight <= 0) return {0, 0, outWidth, outHeight};
  // Integer cross products: the narrower side decides, without rounding drift.
  std::int64_t byWidth = static_cast<std::int64_t>(outWidth) * height;
  std::int64_t byHeight = static_cast<std::int64_t>(outHeight) * width;
  int w = outWidth, h = outHeight;
  // An 800x600 picture in 1920x1080 compares 1152000 with 864000, so w = 864000 / 600 = 1440, with
  // bars of 240 on each side.
  if (byWidth > byHeight) w = static_cast<int>(byHeight / height);
  else if (byHeight > byWidth) h = static_cast<int>(byWidth / width);
  return {(outWidth - w) / 2, (outHeight - h) / 2, w, h};
}

SDL_Point OutputToPicture(int x, int y, const SDL_Rect& shown, int width, int height) {
  // With nothing shown there is no scale to divide by, so the point comes back unchanged.
  if (shown.w <= 0 || shown.h <= 0) return {x, y};
  int px = static_cast<int>(static_cast<std::int64_t>(x - shown.x) * width / shown.w);
  int py = static_cast<int>(static_cast<std::int64_t>(y - shown.y) * height / shown.h);
  if (x < shown.x) px = 0;  // division rounds toward zero, so clamp left of the picture explicitly
  if (y < shown.y) py = 0;
  // The inner max keeps the upper bound from dropping below 0 when a size is 0, which std::clamp
  // does not allow.
  return {std::clamp(px, 0, std::max(0, width - 1)), std::clamp(py, 0, std::max(0, height - 1))};
}
