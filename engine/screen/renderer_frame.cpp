// The end of every frame: present, screenshot, frame limiter, frame counter.
#include "engine/screen/renderer.h"

#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"

bool TRenderer::Refresh() {
  bool saved = false;
  if (DrawMouse) DrawImg(MousePic, static_cast<float>(GetMouseX()), static_cast<float>(GetMouseY()), 0);
  PresentFrame(-1);
  // However often F12 was hit since the last frame: one screenshot.
  if (KeyHit(KEY_F12) > 0) saved = SaveScreenshot();
  int32_t now = MillisecsNow();
  if (FrameLimit > 0) {
    const int32_t d = 1000 / FrameLimit - (now - LastDraw);
    if (d > 0) DelayMillisecs(d);
  }
  now = MillisecsNow();
  if (now - LastUpdate > 1000) {
    FrameRate = Frames;
    Frames = 0;
    LastUpdate = now;
  } else {
    ++Frames;
  }
  LastDraw = now;
  return saved;
}

bool TRenderer::SaveScreenshot() {
  // Every mode can take one, so the folder is made here. The name counts
  // milliseconds since the start, which repeat from run to run: a shot that
  // is there already is never replaced, the new one gets a number.
  CreateDir("ScreenShots");
  const std::string stem = "ScreenShots/screen_" + std::to_string(MillisecsNow());
  std::string path = stem + ".png";
  for (int n = 2; GetFileType(path) != 0; ++n) path = stem + "_" + std::to_string(n) + ".png";
  std::shared_ptr<TPixmap> shot = GrabScreenToPixmap(0, 0, GraphicsWidth(), GraphicsHeight());
  return shot && SavePixmapPNG(shot, path, 9);
}
