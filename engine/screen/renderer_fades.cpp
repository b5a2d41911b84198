// Full-screen transitions over a grab of the back buffer.
#include <climits>
#include <functional>

#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "platform/graphics.h"
#include "platform/image.h"

namespace {

// Frames 0..last: the grab, then the overlay blended with alpha(i) over it.
void RunFade(TRenderer& r, int last, const std::function<float(int)>& alpha,
             const std::function<void()>& overlay) {
  std::shared_ptr<TImage> grab = CreateImage(GraphicsWidth(), GraphicsHeight(), 1);
  GrabScreenToImage(grab, 0, 0);
  for (int i = 0; i <= last; ++i) {
    // Each frame covers the whole screen, so skipping one nobody sees changes
    // nothing; the last one is always painted and leaves the fade's end.
    if (i == last || FrameIsWatched()) {
      r.DrawImgUnscaled(grab, 0, 0, 0);
      SetBlend(ALPHABLEND);
      SetAlpha(alpha(i));
      overlay();
      SetAlpha(1.0f);
      SetBlend(MASKBLEND);
    }
    r.Refresh();
  }
}

// A frame count of 0 or less (or NaN) runs no frames: no 0 / 0 alpha.
int LastFrame(float n) {
  if (!(n > 0)) return -1;
  return n >= static_cast<float>(INT_MAX) ? INT_MAX - 1 : static_cast<int>(n);
}

void BlackScreen(TRenderer& r) {
  TSavedColor keep(r);
  r.SetColorValue(0);
  r.DrawRec(0, 0, r.Width, r.Height);
}

}  // namespace

void TRenderer::CrossFade(const std::shared_ptr<TImage>& picture) {
  RunFade(*this, 100, [](int i) { return static_cast<float>(i) / 100; },
          [&] { DrawImg(picture, 0, 0, 0); });
}

void TRenderer::FadeOut(float frames) {
  const int last = LastFrame(frames);
  if (last < 0) return;
  RunFade(*this, last, [frames](int i) { return static_cast<float>(i) / frames; },
          [this] { BlackScreen(*this); });
}

void TRenderer::FadeIn(float frames) {
  const int last = LastFrame(frames);
  if (last < 0) return;
  RunFade(*this, last, [frames](int i) { return (frames - static_cast<float>(i)) / frames; },
          [this] { BlackScreen(*this); });
}
