/*
 * Paints the progress window and keeps it moving while each frame of a tile sheet is drawn once at
 * the lower right corner, outside the visible area. The sheet is walked in steps, and after each
 * step the window is redrawn over a cleared screen and presented.
 */
#include "editors/preload_pics.h"

#include <algorithm>

#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/graphics.h"
#include "world/level/tile_set.h"

namespace {
constexpr int32_t kWindowW = 200, kWindowH = 40, kBarMax = 192;
}  // namespace

void DrawProgressWindow(TRenderer& rend, const std::string& caption, int32_t bar) {
  const float wx = static_cast<float>(static_cast<int32_t>((rend.Width - kWindowW) / 2));
  const float wy = static_cast<float>(static_cast<int32_t>((rend.Height - kWindowH) / 2));
  ClearScreen();
  rend.DrawWindow(wx, wy, kWindowW, kWindowH);
  rend.SetColor16(GlobalConsts.WIN_TEXTCOLOR);
  rend.DrawTxtCentered(caption, wy + 10);
  rend.DrawRec(wx + 2, wy + 24, 196, 14);
  rend.SetColor16(GlobalConsts.WIN_BACKCOLOR);
  rend.DrawRec(wx + 4, wy + 26, kBarMax, 10);
  rend.SetColor16(9);
  const int32_t w = std::clamp(bar, 0, kBarMax);
  if (w > 0) rend.DrawRec(wx + 4, wy + 26, static_cast<float>(w), 10);
}

void PreloadPics(TRenderer& rend, const TTileSet& tiles) {
  const int32_t cells = tiles.TileCells;
  // At least 1, so the division below is defined even for fewer than ten cells: 5 cells give steps
  // of 1, 1000 cells steps of 100.
  const int32_t step = std::clamp(cells / 10, 1, 255);
  // Both screen buffers show the empty bar before the work starts.
  for (int i = 0; i < 2; ++i) {
    DrawProgressWindow(rend, "Pre-Loading Images...", 0);
    PresentFrame();
  }
  rend.SetColor16(9);
  const int32_t parts = cells / step;
  // One pass more than parts picks up the remainder: 25 cells give step 2 and parts 12, and pass
  // 12 draws frame 24. Its bar value, 192 * 13 / 12 = 208, is cut to 192 by DrawProgressWindow.
  for (int32_t k = 0; k <= parts; ++k) {
    for (int32_t f = k * step; f < std::min(k * step + step, cells); ++f)
      rend.DrawImg(tiles.TilePic, rend.Width, rend.Height, f);
    // A sheet of no frames has nothing to wait for: its bar is full at once.
    const int32_t bar = parts > 0 ? static_cast<int32_t>(int64_t{kBarMax} * (k + 1) / parts) : kBarMax;
    DrawProgressWindow(rend, "Pre-Loading Images...", bar);
    PresentFrame();
  }
  rend.SetColorValue(0xFFFFFF);
}
