#include "platform/gfx_state.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/headless.h"
#include "platform/system.h"

TGfxState& Gfx() {
  // Never destroyed: pictures and fonts held in statics may be freed after it.
  static TGfxState* state = new TGfxState;
  return *state;
}

SDL_Renderer* DrawTarget() { return Gfx().Open ? Gfx().Renderer.get() : nullptr; }

namespace {

[[noreturn]] void NoDisplay(const std::string& why) {
  PrintError("No display could be opened (" + why +
             "). Run it where a display is, or with TARNOVEX_HEADLESS=1 for a run without one.");
  EndProgram(1);
}

}  // namespace

bool InitVideo() {
  const bool ready = InitSdlSubsystem(SDL_INIT_VIDEO);
  if (IsHeadless()) return ready;
  if (!ready) NoDisplay(SDL_GetError());
  // Without a display SDL falls back to drivers that show nothing: a window
  // there would wait for input for ever. Asked for by name, they are kept.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver && (!asked || !*asked) && BlindVideoDriver(driver))
    NoDisplay(std::string("only the \"") + driver + "\" video driver is available");
  return true;
}

int PixelEdge(float v) {
  // Positions come from everywhere (files, markup, game objects): held far
  // outside any target, so the conversion is defined and extents fit an int.
  if (!(v > -kFarEdge)) return -kFarEdge;  // also NaN
  if (v > kFarEdge) return kFarEdge;
  return static_cast<int>(std::ceil(v - 0.5f));
}

bool ViewportEmpty() { return Gfx().Viewport.w <= 0 || Gfx().Viewport.h <= 0; }

bool PreparePrimitive(SDL_Renderer* r) {
  TGfxState& g = Gfx();
  if (ViewportEmpty()) return false;
  std::uint8_t a = static_cast<std::uint8_t>(std::lround(g.Alpha * 255.0f));
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  switch (g.Blend) {
    case MASKBLEND:
      if (g.Alpha < 0.5f) return false;
      a = 255;
      break;
    case ALPHABLEND: mode = SDL_BLENDMODE_BLEND; break;
    case LIGHTBLEND: mode = SDL_BLENDMODE_ADD; break;
    case SHADEBLEND: mode = SDL_BLENDMODE_MUL; break;  // multiplies where the source covers
    default: a = 255; break;
  }
  SDL_SetRenderDrawBlendMode(r, mode);
  SDL_SetRenderDrawColor(r, g.Color.R, g.Color.G, g.Color.B, a);
  return true;
}
