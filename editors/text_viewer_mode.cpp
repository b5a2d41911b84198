#include "editors/text_viewer_mode.h"

#include "engine/graphics_mode.h"
#include "engine/settings.h"
#include "platform/input.h"

// Stands in for the text viewer until it exists: the user's mode (the colour
// depth even when windowed), then Esc.
void RunTextViewerMode(TSettings& settings) {
  SetGraphicsChecked(settings.Width, settings.Height, settings.Bits, settings.Hz, 0);
  while (!KeyHit(KEY_ESCAPE)) {
    ClearScreen();
    PresentFrame();
  }
}
