/*
 * Opens a black test window and reads it back as pixmaps. The box searches share one scan that
 * differs only in its predicate, and colours are compared without their alpha byte.
 */
#include "tests/support/screen_probe.h"

#include <algorithm>

#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/testing.h"

void OpenTestScreen(int width, int height, const std::string& script) {
  // The session restarts before the window opens, so the window belongs to the new script.
  RestartHeadlessSession(script);
  OpenGraphics(width, height, 0, 60);
  SetClsColor(0, 0, 0);
  SetViewport(0, 0, width, height);
  ClearScreen();
}

std::shared_ptr<TPixmap> GrabScreen() { return GrabScreenToPixmap(0, 0, GraphicsWidth(), GraphicsHeight()); }

uint32_t ScreenRGB(int x, int y) {
  std::shared_ptr<TPixmap> p = GrabScreenToPixmap(x, y, 1, 1);
  // The fallback is larger than 0xFFFFFF, so a failed grab cannot equal a real colour.
  return p ? p->ReadPixel(0, 0) & 0xFFFFFF : 0xDEADBEEF;
}

namespace {
template <typename Pred>
TBox BoxWhere(Pred match) {
  std::shared_ptr<TPixmap> p = GrabScreen();
  // Minimums start past the far edges and maximums at -1, so one matching pixel at (5, 7) gives
  // the box 5, 7, 5, 7.
  TBox b{p ? p->Width : 0, p ? p->Height : 0, -1, -1};
  for (int y = 0; p && y < p->Height; ++y)
    for (int x = 0; x < p->Width; ++x)
      if (match(p->ReadPixel(x, y) & 0xFFFFFF)) {
        b.X0 = std::min(b.X0, x);
        b.Y0 = std::min(b.Y0, y);
        b.X1 = std::max(b.X1, x);
        b.Y1 = std::max(b.Y1, y);
      }
  if (b.X1 < 0) b = TBox{};
  return b;
}
}  // namespace

TBox BoxNotOf(uint32_t background) {
  return BoxWhere([=](uint32_t c) { return c != background; });
}
TBox BoxOf(uint32_t rgb) {
  return BoxWhere([=](uint32_t c) { return c == rgb; });
}

// A null buffer never matches, not even another null.
bool SamePixels(const std::shared_ptr<TPixmap>& a, const std::shared_ptr<TPixmap>& b) {
  if (!a || !b || a->Width != b->Width || a->Height != b->Height) return false;
  for (int y = 0; y < a->Height; ++y)
    for (int x = 0; x < a->Width; ++x)
      if ((a->ReadPixel(x, y) & 0xFFFFFF) != (b->ReadPixel(x, y) & 0xFFFFFF)) return false;
  return true;
}
