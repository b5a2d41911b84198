/*
 * Prepares the process and hands control to one callback of TProgramModes, picked by the mode
 * setting; a mode outside 0 to 3 runs none. The order of steps matters: relative paths depend on
 * the changed folder, and the settings take their defaults from GlobalConsts. A std::exception
 * thrown by start-up or by the running mode ends up in RunProgram.
 */
#include "engine/startup/program.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/gui/dialogs.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "platform/embedded_data.h"
#include "platform/filesystem.h"
#include "platform/system.h"
#include "resources/embedded.h"

namespace {

void StartAndDispatch(int argc, char** argv, const TProgramModes& modes) {
  ChangeDir(AppDir());
  LoadGlobalConsts();
  for (const TEmbeddedFile* f = kEmbeddedFiles; f->Name; ++f) RegisterEmbeddedData(f->Name, f->Data, f->Size);

  InstallOwnFileDialog();
  TSettings settings;
  // Leaves out the program's own name; with argc 0 the range is empty.
  settings.LoadSettings(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));

  if (settings.Mode == 3) {
    SetAppTitle("TARNOVEX Text Viewer v0.02");
    modes.TextViewer(settings);
  } else if (settings.Mode == 1) {
    SetAppTitle("TARNOVEX Map Editor v0.11");
    modes.MapEditor();
  } else if (settings.Mode == 2) {
    SetAppTitle("TARNOVEX TileSet Editor v0.03");
    modes.TileEditor();
  } else if (settings.Mode == 0) {
    SetAppTitle("TARNOVEX: " + GlobalConsts.GAMETITLE);
    // A non-zero skipintro decides by its low byte, so 1 skips the intro and 256 does not;
    // PLAYENGINEINTRO counts only when skipintro is 0.
    bool skip = settings.skipintro != 0 ? static_cast<uint8_t>(settings.skipintro) != 0
                                        : GlobalConsts.PLAYENGINEINTRO == 0;
    modes.Game(settings, skip);
  }
}

}  // namespace

int RunProgram(int argc, char** argv, const TProgramModes& modes) {
  try {
    StartAndDispatch(argc, argv, modes);
  } catch (const std::exception& error) {
    // Nothing on the way handled it: say what it was and end as a failed run.
    PrintError(error.what());
    EndProgram(-1);
  }
  return 0;
}
