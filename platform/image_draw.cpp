// Drawing pictures: textures are made from the CPU copy for the current
// renderer, one per strip (and a second, alpha-thresholded one for mask mode,
// as the renderer has no alpha test).
#include <cmath>

#include "platform/gfx_state.h"
#include "platform/image.h"
#include "platform/image_data.h"

SDL_Texture* TRendererTexture::Get() const { return Generation == Gfx().Generation ? Texture : nullptr; }

void TRendererTexture::Set(SDL_Texture* texture) {
  Reset();
  Texture = texture;
  Generation = Gfx().Generation;
}

void TRendererTexture::Reset() {
  // A texture of an older renderer was destroyed with it.
  if (Texture && Generation == Gfx().Generation) SDL_DestroyTexture(Texture);
  Texture = nullptr;
}

void TImage::Changed() {
  Plain.Reset();
  Mask.Reset();
}

SDL_Texture* TImage::Texture(SDL_Renderer* r, bool mask) {
  TRendererTexture& slot = mask ? Mask : Plain;
  if (SDL_Texture* t = slot.Get()) return t;
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, Strip.Width, Strip.Height);
  if (!t) return nullptr;
  if (mask) {
    TPixmap copy = Strip;
    for (std::size_t i = 3; i < copy.Pixels.size(); i += 4) copy.Pixels[i] = copy.Pixels[i] >= 128 ? 255 : 0;
    SDL_UpdateTexture(t, nullptr, copy.Pixels.data(), copy.Pitch);
  } else {
    SDL_UpdateTexture(t, nullptr, Strip.Pixels.data(), Strip.Pitch);
  }
  SDL_SetTextureScaleMode(t, (Flags & FILTEREDIMAGE) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  slot.Set(t);
  return t;
}

void DrawImageRect(TImage& image, const SDL_Rect& src, float x, float y, float w, float h, float cx, float cy,
                   float angle) {
  SDL_Renderer* r = DrawTarget();
  if (!r || ViewportEmpty()) return;
  TGfxState& g = Gfx();
  bool mask = g.Blend == MASKBLEND;
  if (mask && g.Alpha < 0.5f) return;
  SDL_Texture* t = image.Texture(r, mask);
  if (!t) return;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  std::uint8_t a = static_cast<std::uint8_t>(std::lround(g.Alpha * 255.0f));
  switch (g.Blend) {
    case MASKBLEND: a = 255; break;
    case SOLIDBLEND: mode = SDL_BLENDMODE_NONE; a = 255; break;
    case LIGHTBLEND: mode = SDL_BLENDMODE_ADD; break;
    case SHADEBLEND: mode = SDL_BLENDMODE_MUL; break;  // multiplies where the source covers
    default: break;
  }
  SDL_SetTextureBlendMode(t, mode);
  SDL_SetTextureColorMod(t, g.Color.R, g.Color.G, g.Color.B);
  SDL_SetTextureAlphaMod(t, a);
  int flip = SDL_FLIP_NONE;
  if (w < 0) {
    flip |= SDL_FLIP_HORIZONTAL;
    x += w;
    cx -= w;
    w = -w;
  }
  if (h < 0) {
    flip |= SDL_FLIP_VERTICAL;
    y += h;
    cy -= h;
    h = -h;
  }
  if (angle == 0.0f) {
    // Snap both edges to pixel centres so neighbouring tiles meet without gaps.
    int x0 = PixelEdge(x), x1 = PixelEdge(x + w), y0 = PixelEdge(y), y1 = PixelEdge(y + h);
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopy(r, t, &src, &dst);
    else
      SDL_RenderCopyEx(r, t, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // Turned pictures go to the renderer as they are: none that far out shows.
  const auto near = [](float v) { return v > -kFarEdge && v < kFarEdge; };
  if (!near(x) || !near(y) || !near(w) || !near(h) || !near(cx) || !near(cy)) return;
  SDL_FRect dst{x, y, w, h};
  SDL_FPoint centre{cx, cy};
  SDL_RenderCopyExF(r, t, &src, &dst, angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void DrawImage(const std::shared_ptr<TImage>& image, float x, float y, int frame) {
  if (!image || frame < 0 || frame >= image->Frames) return;
  TGfxState& g = Gfx();
  float cx = image->HandleX * g.ScaleX, cy = image->HandleY * g.ScaleY;
  DrawImageRect(*image, image->FrameRect(frame), x - cx, y - cy, image->CellWidth * g.ScaleX,
                image->CellHeight * g.ScaleY, cx, cy, g.Rotation);
}
