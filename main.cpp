// The executable: the program entry with the four modes it dispatches to.
#include "editors/map_editor_mode.h"
#include "editors/text_viewer_mode.h"
#include "editors/tile_editor_mode.h"
#include "engine/startup/program.h"
#include "game/game_mode.h"

int main(int argc, char** argv) {
  return RunProgram(argc, argv, {RunGameMode, RunMapEditorMode, RunTileEditorMode, RunTextViewerMode});
}
