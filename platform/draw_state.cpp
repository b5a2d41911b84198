// The drawing state: colour, alpha, blend, clear colour, viewport, scale, rotation.
#include <algorithm>
#include <cmath>

#include "platform/gfx_state.h"

namespace {
std::uint8_t Channel(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
}  // namespace

void SetColor(int r, int g, int b) {
  TGfxState& s = Gfx();
  s.R = Channel(r);
  s.G = Channel(g);
  s.B = Channel(b);
}

void GetColor(int& r, int& g, int& b) {
  r = Gfx().R;
  g = Gfx().G;
  b = Gfx().B;
}

void SetAlpha(float alpha) { Gfx().Alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }
float GetAlpha() { return Gfx().Alpha; }

void SetBlend(int mode) {
  if (mode >= MASKBLEND && mode <= SHADEBLEND) Gfx().Blend = mode;
}
int GetBlend() { return Gfx().Blend; }

void SetClsColor(int r, int g, int b) {
  TGfxState& s = Gfx();
  s.ClsR = Channel(r);
  s.ClsG = Channel(g);
  s.ClsB = Channel(b);
}

void GetClsColor(int& r, int& g, int& b) {
  r = Gfx().ClsR;
  g = Gfx().ClsG;
  b = Gfx().ClsB;
}

void SetViewport(int x, int y, int width, int height) {
  TGfxState& s = Gfx();
  s.Viewport = {x, y, std::max(0, width), std::max(0, height)};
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
