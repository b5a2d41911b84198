/*
 * Creates the level editor and runs its main loop to the end.
 */
#include "editors/map_editor_mode.h"

#include "editors/level_editor/map_editor.h"

void RunMapEditorMode() { TMapEditor::Create()->MainLoop(); }
