// Benchmark: a 320 x 240 screen of 16 x 16 tiles scaled to 1280 x 960, drawn
// through the platform layer and through SDL directly; prints ms per frame.
// Run by hand; TARNOVEX_HEADLESS=1 compares the software renderers.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

namespace {

constexpr int kScreenW = 1280, kScreenH = 960, kScale = 4, kTile = 16, kTiles = 16, kFrames = 300, kRounds = 5;
constexpr int kCols = 320 / kTile, kRows = 240 / kTile;

// A strip of kTiles tiles, each its own colour with a transparent corner.
std::shared_ptr<TPixmap> TileSheet() {
  auto p = CreatePixmap(kTile * kTiles, kTile);
  for (int t = 0; t < kTiles; ++t)
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        std::uint32_t a = (x < 4 && y < 4) ? 0 : 0xFF000000u;
        p->WritePixel(t * kTile + x, y, a | (t * 15u) << 16 | (x * 16u) << 8 | y * 16u);
      }
  return p;
}

// Milliseconds of processor time of this thread: the software renderer draws
// here, and other work on the machine does not count.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The time of each measured frame is appended to samples.
void Sample(std::vector<double>& samples, double& last) {
  double now = ThreadMs();
  samples.push_back(now - last);
  last = now;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

bool LayerFrames(const std::shared_ptr<TPixmap>& sheet, std::vector<double>& samples) {
  // A rate no display runs at, so that no vsync waits in the present.
  if (!OpenGraphics(kScreenW, kScreenH, 0, 1000)) return false;
  auto tiles = LoadAnimImage(sheet, kTile, kTile, 0, kTiles, 0);
  SetScale(kScale, kScale);
  double last = ThreadMs();
  for (int f = -10; f < kFrames; ++f) {  // the first frames warm the textures up
    ClearScreen();
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x)
        DrawImage(tiles, static_cast<float>(x * kTile * kScale), static_cast<float>(y * kTile * kScale),
                  (x + y + f) % kTiles);
    PresentFrame(0);
    if (f >= 0)
      Sample(samples, last);
    else
      last = ThreadMs();
  }
  CloseGraphics();
  return true;
}

// The same frames with plain SDL calls: a target texture copied to the window.
bool SdlFrames(const std::shared_ptr<TPixmap>& sheet, bool software, std::vector<double>& samples) {
  SDL_Window* win = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW, kScreenH, 0);
  if (!win) return false;
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, flags);
  if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_SOFTWARE);
  SDL_Texture* target = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH);
  SDL_Texture* tex = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sheet->Width, sheet->Height);
  SDL_UpdateTexture(tex, nullptr, sheet->Pixels.data(), sheet->Pitch);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  SDL_SetRenderTarget(ren, target);
  double last = ThreadMs();
  for (int f = -10; f < kFrames; ++f) {
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kCols; ++x) {
        SDL_Rect src{(x + y + f) % kTiles * kTile, 0, kTile, kTile};
        SDL_Rect dst{x * kTile * kScale, y * kTile * kScale, kTile * kScale, kTile * kScale};
        SDL_RenderCopy(ren, tex, &src, &dst);
      }
    SDL_SetRenderTarget(ren, nullptr);
    SDL_RenderCopy(ren, target, nullptr, nullptr);
    SDL_RenderPresent(ren);
    SDL_SetRenderTarget(ren, target);
    if (f >= 0)
      Sample(samples, last);
    else
      last = ThreadMs();
  }
  SDL_DestroyTexture(tex);
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  return true;
}

}  // namespace

int main() {
  const char* headless = std::getenv("TARNOVEX_HEADLESS");
  bool software = headless && headless[0] == '1';
  auto sheet = TileSheet();
  // Alternating rounds and the median frame, so that neither side gets the quiet moments.
  std::vector<double> layerSamples, sdlSamples;
  bool ok = true;
  for (int round = 0; round < kRounds && ok; ++round)
    ok = LayerFrames(sheet, layerSamples) && SdlFrames(sheet, software, sdlSamples);  // the layer initialises video
  double layer = Median(layerSamples), sdl = Median(sdlSamples);
  if (!ok) {
    std::fprintf(stderr, "draw_tiles: could not open the screen\n");
    return 1;
  }
  std::printf("%d x %d tiles of %d x %d at scale %d, median frame of %d rounds of %d frames (%s renderer)\n",
              kCols, kRows, kTile, kTile, kScale, kRounds, kFrames, software ? "software" : "default");
  std::printf("layer: %.3f ms/frame (thread CPU time)\nSDL:   %.3f ms/frame\noverhead: %+.1f %%\n", layer, sdl,
              (layer / sdl - 1.0) * 100.0);
  return 0;
}
