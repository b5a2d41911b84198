#include "editors/map_editor_mode.h"

#include "engine/config.h"
#include "engine/log.h"
#include "platform/graphics.h"
#include "platform/input.h"

// Stands in for the level editor until it exists: its window, then Esc.
void RunMapEditorMode() {
  OpenGraphics(GlobalConsts.EDIT_MAPEDIT_WINWIDTH, GlobalConsts.EDIT_MAPEDIT_WINHEIGHT, 0, 60, 0);
  InitLogFile(0);
  while (!KeyHit(KEY_ESCAPE)) {
    ClearScreen();
    PresentFrame();
  }
}
