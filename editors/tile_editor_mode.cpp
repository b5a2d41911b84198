#include "editors/tile_editor_mode.h"

#include "platform/graphics.h"
#include "platform/input.h"

// Stands in for the tile-set editor until it exists: its window, then Esc.
void RunTileEditorMode() {
  OpenGraphics(640, 480, 0, 60, 0);
  while (!KeyHit(KEY_ESCAPE)) {
    ClearScreen();
    PresentFrame();
  }
}
