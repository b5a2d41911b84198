#pragma once
// Internal: what a picture holds. The CPU copy is the truth; textures are made
// from it for the current renderer when first drawn after a change.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "platform/pixmap.h"

// A texture made for one renderer; freed only while that renderer lives.
class TRendererTexture {
 public:
  TRendererTexture() = default;
  TRendererTexture(const TRendererTexture&) = delete;
  TRendererTexture& operator=(const TRendererTexture&) = delete;
  ~TRendererTexture() { Reset(); }

  // The texture when it belongs to the current renderer, else null.
  SDL_Texture* Get() const;
  void Set(SDL_Texture* texture);
  void Reset();

 private:
  SDL_Texture* Texture = nullptr;
  std::uint32_t Generation = 0;
};

class TImage {
 public:
  int CellWidth = 0;
  int CellHeight = 0;
  int Frames = 0;
  int Columns = 1;  // frames per row of the strip
  int Flags = 0;
  float HandleX = 0.0f;
  float HandleY = 0.0f;
  TPixmap Strip;  // RGBA, frames laid out row by row, Columns per row
  std::map<int, std::shared_ptr<TPixmap>> Locked;

  // Where frame f lies in the strip.
  SDL_Rect FrameRect(int frame) const;
  // Marks the CPU copy changed: the textures are rebuilt at the next draw.
  void Changed();
  // The texture for a plain draw, or for mask mode (alpha thresholded at 0.5).
  SDL_Texture* Texture(SDL_Renderer* r, bool mask);

 private:
  TRendererTexture Plain;
  TRendererTexture Mask;
};

// An empty picture of frames cells, laid out to keep the strip within texture limits.
std::shared_ptr<TImage> NewImage(int cellWidth, int cellHeight, int frames, int flags);
// Resolves -1 to the default flags.
int ImageFlags(int flags);
// Makes black pixels of a rectangle transparent (the mask flag).
void MaskBlack(TPixmap& pixmap, const SDL_Rect& area);

// Draws src of the picture into the rectangle (x, y, w, h) in physical pixels
// with the drawing state; with rotation the rectangle turns around (x + cx, y + cy).
void DrawImageRect(TImage& image, const SDL_Rect& src, float x, float y, float w, float h, float cx, float cy,
                   float angle);
