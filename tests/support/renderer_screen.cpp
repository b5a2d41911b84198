/*
 * Sets up a screen for engine loops and measures what was drawn on it by scanning pixels. The
 * searches compare only the low 24 bits, so alpha never affects a match, and they return inclusive
 * corners, or a default TBox when nothing matched. BoxOfInRows grabs the current screen itself;
 * the other checks work on a picture the caller already has.
 */
#include "tests/support/renderer_screen.h"

#include <algorithm>
#include <filesystem>

#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "tests/support/embedded_resources.h"

std::unique_ptr<TRenderer> OpenRendererScreen(const std::string& script) {
  RegisterTestResources();
  OpenTestScreen(640, 480, script);
  // Repeat counts belong to the whole run; a new session starts them afresh.
  FlushKeysRepeat();
  std::unique_ptr<TRenderer> rend = TRenderer::Create(-1, -1);
  rend->SetColorValue(0xFFFFFF);
  return rend;
}

TBox BoxOfInRows(uint32_t rgb, int y0, int y1) {
  std::shared_ptr<TPixmap> p = GrabScreenToPixmap(0, 0, GraphicsWidth(), GraphicsHeight());
  // The box starts inside out, so the first match sets all four sides. X1 still at -1 after the
  // scan means no pixel matched.
  TBox b{p->Width, p->Height, -1, -1};
  for (int y = std::max(y0, 0); y <= std::min(y1, p->Height - 1); ++y)
    for (int x = 0; x < p->Width; ++x)
      if ((p->ReadPixel(x, y) & 0xFFFFFF) == rgb) {
        b.X0 = std::min(b.X0, x);
        b.Y0 = std::min(b.Y0, y);
        b.X1 = std::max(b.X1, x);
        b.Y1 = std::max(b.Y1, y);
      }
  return b.X1 < 0 ? TBox{} : b;
}

TBox BoxOfIn(const std::shared_ptr<TPixmap>& picture, uint32_t rgb, bool notOf) {
  // The picture may be null, so its size cannot seed the minimums; 1 << 30 stands above any real
  // coordinate instead.
  TBox b{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; picture && y < picture->Height; ++y)
    for (int x = 0; x < picture->Width; ++x)
      if (((picture->ReadPixel(x, y) & 0xFFFFFF) == rgb) != notOf)
        b = {std::min(b.X0, x), std::min(b.Y0, y), std::max(b.X1, x), std::max(b.Y1, y)};
  return b.X1 < 0 ? TBox{} : b;
}

TBox BoxOfInArea(const std::shared_ptr<TPixmap>& picture, uint32_t rgb, const TBox& area) {
  TBox b{1 << 30, 1 << 30, -1, -1};
  if (!picture) return TBox{};
  for (int y = std::max(area.Y0, 0); y <= std::min(area.Y1, picture->Height - 1); ++y)
    for (int x = std::max(area.X0, 0); x <= std::min(area.X1, picture->Width - 1); ++x)
      if ((picture->ReadPixel(x, y) & 0xFFFFFF) == rgb)
        b = {std::min(b.X0, x), std::min(b.Y0, y), std::max(b.X1, x), std::max(b.Y1, y)};
  return b.X1 < 0 ? TBox{} : b;
}

bool AllOfInArea(const std::shared_ptr<TPixmap>& picture, uint32_t rgb, const TBox& area) {
  // An area reaching outside the picture fails instead of being clipped as in BoxOfInArea, so
  // missing pixels cannot pass as matching.
  if (!picture || area.X0 < 0 || area.Y0 < 0 || area.X1 >= picture->Width || area.Y1 >= picture->Height) return false;
  for (int y = area.Y0; y <= area.Y1; ++y)
    for (int x = area.X0; x <= area.X1; ++x)
      if ((picture->ReadPixel(x, y) & 0xFFFFFF) != rgb) return false;
  return true;
}

void WriteSolidPng(const std::string& path, int width, int height, uint32_t rgb) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::shared_ptr<TPixmap> p = CreatePixmap(width, height);
  // The colour comes without alpha, so the top byte is set here to make the picture opaque.
  ClearPixmap(p, 0xFF000000u | rgb);
  SavePixmapPNG(p, path, 9);
}
