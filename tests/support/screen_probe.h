#pragma once
// Reading pictures back from the headless back buffer.
#include <cstdint>
#include <memory>
#include <string>

class TPixmap;

// Restarts the headless session with the script (the clock starts again at 0),
// then opens a window of that size, cleared to black.
void OpenTestScreen(int width, int height, const std::string& script = "");

// The whole back buffer.
std::shared_ptr<TPixmap> GrabScreen();
// 0xRRGGBB of one back-buffer pixel.
uint32_t ScreenRGB(int x, int y);

struct TBox {
  int X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;  // inclusive; empty when X1 < X0
  bool operator==(const TBox&) const = default;
};
// The smallest box around every pixel that is not `background` (0xRRGGBB).
TBox BoxNotOf(uint32_t background);
// The smallest box around every pixel of that colour.
TBox BoxOf(uint32_t rgb);

// True when both buffers hold the same pixels (sizes included).
bool SamePixels(const std::shared_ptr<TPixmap>& a, const std::shared_ptr<TPixmap>& b);
