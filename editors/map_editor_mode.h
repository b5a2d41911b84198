#pragma once
// The level-editor mode, started by the program entry.
void RunMapEditorMode();
