#include "editors/map_editor_mode.h"

#include "engine/config.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/title_loop.h"
#include "platform/graphics.h"

// Stands in for the level editor until it exists: its window and title, then Esc.
// It draws at the window's own size.
void RunMapEditorMode() {
  const int w = GlobalConsts.EDIT_MAPEDIT_WINWIDTH, h = GlobalConsts.EDIT_MAPEDIT_WINHEIGHT;
  OpenGraphics(w, h, 0, 60, 0);
  std::unique_ptr<TRenderer> rend = TRenderer::Create(static_cast<float>(w), static_cast<float>(h));
  InitLogFile(0);
  ShowTitleUntilEsc(*rend);
}
