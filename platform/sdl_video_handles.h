/*
 * Gives SDL windows, renderers and textures unique_ptr owners. A texture must go before its
 * renderer, which frees its remaining textures itself, and the renderer before its window.
 */
#pragma once
// Internal: owning handles for the SDL video objects.
#include <SDL.h>

#include <memory>

struct TSdlWindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct TSdlRendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TSdlTextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

using TSdlWindow = std::unique_ptr<SDL_Window, TSdlWindowDeleter>;
using TSdlRenderer = std::unique_ptr<SDL_Renderer, TSdlRendererDeleter>;
using TSdlTexture = std::unique_ptr<SDL_Texture, TSdlTextureDeleter>;
