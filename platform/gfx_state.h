#pragma once
// Internal: the one graphics context (window, renderer, persistent back buffer)
// and the drawing state shared by every drawing operation.
#include <SDL.h>

#include <cstdint>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/sdl_video_handles.h"

class TImageFont;

struct TRgb {
  std::uint8_t R = 0, G = 0, B = 0;
};

struct TGfxState {
  // Declared in this order so that the back buffer goes before its renderer.
  TSdlWindow Window;
  TSdlRenderer Renderer;
  TSdlTexture BackBuffer;  // the render target; keeps its content across presents
  // Bumped whenever a renderer goes away: textures of older renderers are stale.
  std::uint32_t Generation = 1;
  TGraphics Mode;
  bool Open = false;
  bool VSync = false;
  std::uint64_t LastPresentTicks = 0;
  bool MouseHidden = false;
  // Where the back buffer shows in the window (window pixels): all of it,
  // unless a full-screen mode is shown scaled on a screen of another size.
  SDL_Rect Shown{0, 0, 0, 0};

  TRgb Color{255, 255, 255};
  float Alpha = 1.0f;
  int Blend = MASKBLEND;
  TRgb ClsColor;
  SDL_Rect Viewport{0, 0, 0, 0};
  float ScaleX = 1.0f, ScaleY = 1.0f;
  float Rotation = 0.0f;
  std::shared_ptr<TImageFont> Font;
  int DefaultImageFlags = MASKEDIMAGE | FILTEREDIMAGE;  // until a program says otherwise
};

// Lives for the whole process, so pictures freed at exit still find it.
TGfxState& Gfx();

// The renderer drawing into the back buffer, or null when no mode is open.
SDL_Renderer* DrawTarget();

// Makes SDL's video subsystem ready (dummy driver when headless); false on failure.
bool InitVideo();

// A mouse position in window pixels as a pixel of the open mode.
SDL_Point WindowToMode(int x, int y);

// First pixel whose centre lies at or right of the edge: how extents snap to
// pixels. Held to +-kFarEdge (NaN gives -kFarEdge).
constexpr int kFarEdge = 1 << 24;
int PixelEdge(float v);

// True when the viewport is empty: nothing can be drawn.
bool ViewportEmpty();

// Applies the drawing blend mode and colour to primitives; false when the
// current state draws nothing (mask mode below alpha 0.5).
bool PreparePrimitive(SDL_Renderer* r);
