#include "editors/tile_editor_mode.h"

#include "engine/renderer.h"
#include "engine/title_loop.h"
#include "platform/graphics.h"

// Stands in for the tile-set editor until it exists: its window and title, then Esc.
void RunTileEditorMode() {
  OpenGraphics(640, 480, 0, 60, 0);
  ShowTitleUntilEsc(*TRenderer::Create(-1, -1));
}
