// Presenting the persistent back buffer, and reading it back.
#include <algorithm>

#include "platform/gfx_state.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/image_data.h"
#include "platform/picture_fit.h"

namespace {

// Sleeps until one period of the mode's rate has passed since the last present.
void PaceToRate(TGfxState& g) {
  std::uint64_t freq = SDL_GetPerformanceFrequency();
  std::uint64_t period = freq / static_cast<std::uint64_t>(g.Mode.Hz > 0 ? g.Mode.Hz : 60);
  std::uint64_t due = g.LastPresentTicks + period;
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (now < due) {
    SDL_Delay(static_cast<Uint32>((due - now) * 1000 / freq));
    now = SDL_GetPerformanceCounter();
  }
  // A late frame restarts the rhythm instead of rushing to catch up.
  g.LastPresentTicks = now - due < period ? due : now;
}

// Reads a rectangle of the back buffer as opaque RGBA; outside parts stay black.
void ReadBack(int x, int y, int width, int height, TPixmap& out, int ox, int oy) {
  SDL_Renderer* r = DrawTarget();
  if (!r) return;
  SDL_Rect want{x, y, width, height}, screen{0, 0, Gfx().Mode.Width, Gfx().Mode.Height}, area;
  if (!SDL_IntersectRect(&want, &screen, &area)) return;
  std::uint8_t* dst = out.PixelPtr(ox + area.x - x, oy + area.y - y);
  SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, dst, out.Pitch);
  for (int row = 0; row < area.h; ++row) {
    std::uint8_t* p = dst + row * out.Pitch;
    for (int i = 0; i < area.w; ++i) p[i * 4 + 3] = 255;
  }
}

// Copies the back buffer to the window: the whole window when the sizes
// match, else scaled with its aspect kept between black bars. The mouse maps
// back through the same rectangle.
void ShowBackBuffer(TGfxState& g, SDL_Renderer* r) {
  int outW = 0, outH = 0, winW = 0, winH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  SDL_GetWindowSize(g.Window.get(), &winW, &winH);
  if (outW == g.Mode.Width && outH == g.Mode.Height) {
    g.Shown = {0, 0, winW, winH};
    SDL_RenderCopy(r, g.BackBuffer.get(), nullptr, nullptr);
    return;
  }
  SDL_Rect dst = FitPicture(outW, outH, g.Mode.Width, g.Mode.Height);
  g.Shown = FitPicture(winW, winH, g.Mode.Width, g.Mode.Height);
  Uint8 cr, cg, cb, ca;
  SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
  SDL_RenderCopy(r, g.BackBuffer.get(), nullptr, &dst);
}

}  // namespace

void PresentFrame(int sync) {
  TGfxState& g = Gfx();
  SDL_Renderer* r = DrawTarget();
  // Headless on the dummy driver nobody sees the window: snaps and grabs
  // read the back buffer. On a real display the window shows every frame.
  bool shown = r && UseDisplay();
  if (shown) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    ShowBackBuffer(g, r);
  } else if (r) {
    SDL_RenderFlush(r);  // the drawing of the frame is done, as a present would do it
  }
  // A headless run that shows a window or plays to an audio device keeps its
  // frames in time, so that what is seen and heard follows what the script does.
  if (r && sync != 0 && !g.VSync && (UseDisplay() || UseAudioDevice())) PaceToRate(g);
  if (shown) {
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, g.BackBuffer.get());
    if (!ViewportEmpty()) SDL_RenderSetClipRect(r, &g.Viewport);
  }
  OnFramePresented(g.Open ? g.Mode.Hz : 60);
}

std::shared_ptr<TPixmap> GrabScreenToPixmap(int x, int y, int width, int height) {
  auto p = CreatePixmap(std::max(0, width), std::max(0, height), PF_RGBA8888, 4);
  if (!p) return nullptr;
  for (std::size_t i = 3; i < p->Pixels.size(); i += 4) p->Pixels[i] = 255;
  ReadBack(x, y, p->Width, p->Height, *p, 0, 0);
  return p;
}

void GrabScreenToImage(const std::shared_ptr<TImage>& image, int x, int y, int frame) {
  if (!image || frame < 0 || frame >= image->Frames || !DrawTarget()) return;
  SDL_Rect cell = image->FrameRect(frame);
  // Only parts outside the back buffer keep this black; ReadBack writes the rest.
  const bool inside = x >= 0 && y >= 0 && x + cell.w <= Gfx().Mode.Width && y + cell.h <= Gfx().Mode.Height;
  for (int row = 0; row < cell.h && !inside; ++row) {
    std::uint8_t* p = image->Strip.PixelPtr(cell.x, cell.y + row);
    for (int i = 0; i < cell.w; ++i) {
      p[i * 4 + 0] = p[i * 4 + 1] = p[i * 4 + 2] = 0;
      p[i * 4 + 3] = 255;
    }
  }
  ReadBack(x, y, cell.w, cell.h, image->Strip, cell.x, cell.y);
  if (image->Flags & MASKEDIMAGE) MaskBlack(image->Strip, cell);
  image->Changed();
}
