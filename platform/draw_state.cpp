// The drawing state: colour, alpha, blend, clear colour, viewport, scale, rotation.
#include <algorithm>
#include <cmath>

#include "platform/gfx_state.h"

namespace {
// Clamps before narrowing: 300 is stored as 255 and -5 as 0, where a bare cast would wrap 300 to
// 44.
void Store(TRgb& c, int r, int g, int b) {
  c.R = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
  c.G = static_cast<std::uint8_t>(std::clamp(g, 0, 255));
  c.B = static_cast<std::uint8_t>(std::clamp(b, 0, 255));
}

void Load(const TRgb& c, int& r, int& g, int& b) {
  r = c.R;
  g = c.G;
  b = c.B;
}
}  // namespace

void SetColor(int r, int g, int b) { Store(Gfx().Color, r, g, b); }
void GetColor(int& r, int& g, int& b) { Load(Gfx().Color, r, g, b); }

// NaN is tested first because every comparison with it is false, so clamp would hand it through
// unchanged.
void SetAlpha(float alpha) { Gfx().Alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }
float GetAlpha() { return Gfx().Alpha; }

void SetBlend(int mode) {
  // Relies on the blend constants being consecutive, 1 to 5; a value outside that range leaves the
  // current mode in place.
  if (mode >= MASKBLEND && mode <= SHADEBLEND) Gfx().Blend = mode;
}
int GetBlend() { return Gfx().Blend; }

void SetClsColor(int r, int g, int b) { Store(Gfx().ClsColor, r, g, b); }
void GetClsColor(int& r, int& g, int& b) { Load(Gfx().ClsColor, r, g, b); }

void SetViewport(int x, int y, int width, int height) {
  TGfxState& s = Gfx();
  // A negative size becomes 0, which ViewportEmpty then reports as nothing to draw.
  s.Viewport = {x, y, std::max(0, width), std::max(0, height)};
  // The state is kept even when no mode is open; only the renderer's clip needs a live target.
  if (SDL_Renderer* r = DrawTarget()) SDL_RenderSetClipRect(r, &s.Viewport);
}

void GetViewport(int& x, int& y, int& width, int& height) {
  const SDL_Rect& v = Gfx().Viewport;
  x = v.x;
  y = v.y;
  width = v.w;
  height = v.h;
}

void SetScale(float scaleX, float scaleY) {
  Gfx().ScaleX = scaleX;
  Gfx().ScaleY = scaleY;
}

void GetScale(float& scaleX, float& scaleY) {
  scaleX = Gfx().ScaleX;
  scaleY = Gfx().ScaleY;
}

void SetRotation(float degrees) { Gfx().Rotation = degrees; }
float GetRotation() { return Gfx().Rotation; }
