#pragma once
// The tile-set-editor mode, started by the program entry.
void RunTileEditorMode();
