// Display modes, opening and closing the window, and the mouse pointer.
#include <SDL.h>

#include "platform/display_modes.h"
#include "platform/gfx_state.h"
#include "platform/headless.h"
#include "platform/latin1.h"
#include "platform/picture_fit.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

int DesktopHz(int display) {
  SDL_DisplayMode desk;
  if (SDL_GetDesktopDisplayMode(display, &desk) == 0 && desk.refresh_rate > 0) return desk.refresh_rate;
  return 60;
}

// The display's own mode of exactly the request's size (the closest rate),
// or false when the display has none and the picture must be scaled instead.
bool FindDisplayMode(int width, int height, int hz, SDL_DisplayMode& out) {
  SDL_DisplayMode want{};
  want.w = width;
  want.h = height;
  want.refresh_rate = hz;
  return SDL_GetClosestDisplayMode(0, &want, &out) != nullptr && out.w == width && out.h == height;
}

bool CreateRenderer(TGfxState& g, int hz) {
  Uint32 base = SDL_RENDERER_TARGETTEXTURE;
  if (UseDisplay()) {
    // Vsync paces only when the display runs at the mode's rate.
    bool vsync = DesktopHz(0) == hz && !IsHeadless();
    Uint32 flags = base | SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    g.Renderer.reset(SDL_CreateRenderer(g.Window.get(), -1, flags));
    if (g.Renderer) {
      SDL_RendererInfo info;
      g.VSync = SDL_GetRendererInfo(g.Renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
      return true;
    }
  }
  g.VSync = false;
  g.Renderer.reset(SDL_CreateRenderer(g.Window.get(), -1, base | SDL_RENDERER_SOFTWARE));
  return g.Renderer != nullptr;
}

}  // namespace

std::vector<TGraphicsMode> GraphicsModes() {
  std::vector<TGraphicsMode> modes;
  if (IsHeadless()) {
    for (const THeadlessMode& m : HeadlessDisplayModes()) modes.push_back({m.Width, m.Height, m.Depth, m.Hz});
    return modes;
  }
  if (!InitVideo()) return modes;
  std::vector<TGraphicsMode> display;
  int n = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode dm;
    if (SDL_GetDisplayMode(0, i, &dm) == 0)
      display.push_back({dm.w, dm.h, static_cast<int>(SDL_BITSPERPIXEL(dm.format)), dm.refresh_rate});
  }
  TGraphicsMode desktop;
  SDL_DisplayMode desk;
  if (SDL_GetDesktopDisplayMode(0, &desk) == 0)
    desktop = {desk.w, desk.h, static_cast<int>(SDL_BITSPERPIXEL(desk.format)), desk.refresh_rate};
  return OfferedModes(display, desktop);
}

std::shared_ptr<TGraphics> OpenGraphics(int width, int height, int depth, int hz, int flags) {
  CloseGraphics();
  if (width <= 0 || height <= 0 || !InitVideo()) return nullptr;
  TGfxState& g = Gfx();
  // Headless, a full-screen request opens a plain window on the dummy display.
  bool fullscreen = depth != 0 && UseDisplay();
  SDL_DisplayMode dm;
  bool exact = fullscreen && FindDisplayMode(width, height, hz, dm);
  std::string title = Latin1ToUtf8(AppTitle());
  if (fullscreen && !exact) {
    // No such mode: the desktop stays as it is and the picture is scaled into
    // it. The window is made the desktop's size from the start, so that it
    // covers the screen even where no window manager resizes it.
    SDL_Rect desk{0, 0, width, height};
    SDL_GetDisplayBounds(0, &desk);
    g.Window.reset(SDL_CreateWindow(title.c_str(), desk.x, desk.y, desk.w, desk.h,
                                    SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS));
    if (!g.Window) return nullptr;
  } else {
    g.Window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    fullscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
    if (!g.Window) return nullptr;
  }
  if (exact) {
    // The display mode (and its rate) must be chosen before going full screen.
    SDL_SetWindowDisplayMode(g.Window.get(), &dm);
    if (SDL_SetWindowFullscreen(g.Window.get(), SDL_WINDOW_FULLSCREEN) != 0) {
      g.Window.reset();
      return nullptr;
    }
    SDL_ShowWindow(g.Window.get());
  }
  int rate = hz > 0 ? hz : (IsHeadless() ? 60 : DesktopHz(0));
  if (!CreateRenderer(g, rate)) {
    g.Window.reset();
    return nullptr;
  }
  g.BackBuffer.reset(
      SDL_CreateTexture(g.Renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!g.BackBuffer || SDL_SetRenderTarget(g.Renderer.get(), g.BackBuffer.get()) != 0) {
    g.BackBuffer.reset();
    g.Renderer.reset();
    g.Window.reset();
    return nullptr;
  }
  SDL_SetTextureBlendMode(g.BackBuffer.get(), SDL_BLENDMODE_NONE);
  g.Mode = TGraphics{width, height, depth, rate, flags};
  g.Open = true;
  g.Viewport = {0, 0, width, height};
  int winW = width, winH = height;
  SDL_GetWindowSize(g.Window.get(), &winW, &winH);
  g.Shown = FitPicture(winW, winH, width, height);
  SDL_RenderSetClipRect(g.Renderer.get(), &g.Viewport);
  SDL_SetRenderDrawBlendMode(g.Renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(g.Renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(g.Renderer.get());
  SDL_ShowCursor(g.MouseHidden ? SDL_DISABLE : SDL_ENABLE);
  g.LastPresentTicks = SDL_GetPerformanceCounter();
  TranscriptMode(width, height, depth, rate);
  return std::make_shared<TGraphics>(g.Mode);
}

void CloseGraphics() {
  TGfxState& g = Gfx();
  if (!g.Window) return;
  g.Open = false;
  g.BackBuffer.reset();
  g.Renderer.reset();
  g.Window.reset();
  ++g.Generation;  // the renderer took its textures with it
  g.Mode = TGraphics{};
}

int GraphicsWidth() { return Gfx().Open ? Gfx().Mode.Width : 0; }
int GraphicsHeight() { return Gfx().Open ? Gfx().Mode.Height : 0; }
TGraphics OpenGraphicsMode() { return Gfx().Open ? Gfx().Mode : TGraphics{}; }

SDL_Point WindowToMode(int x, int y) {
  TGfxState& g = Gfx();
  if (!g.Open || (g.Shown.x == 0 && g.Shown.y == 0 && g.Shown.w == g.Mode.Width && g.Shown.h == g.Mode.Height))
    return {x, y};
  return OutputToPicture(x, y, g.Shown, g.Mode.Width, g.Mode.Height);
}

SDL_Window* CurrentWindow() { return Gfx().Window.get(); }

void HideMouse() {
  Gfx().MouseHidden = true;
  if (InitVideo()) SDL_ShowCursor(SDL_DISABLE);
}

void ShowMouse() {
  Gfx().MouseHidden = false;
  if (InitVideo()) SDL_ShowCursor(SDL_ENABLE);
}
