/*
 * Runs the tile-set editor and destroys it once its main loop returns.
 */
#include "editors/tile_editor_mode.h"

#include "editors/tile_editor/tile_editor.h"

void RunTileEditorMode() { TTileEditor::Create()->MainLoop(); }
