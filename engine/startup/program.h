#pragma once
// The program entry: start-up and the dispatch to one of the four modes.
#include <functional>

class TSettings;

struct TProgramModes {
  // skipEngineIntro: the skip-intro switch, else the game's own setting.
  std::function<void(TSettings& settings, bool skipEngineIntro)> Game;
  std::function<void()> MapEditor;
  std::function<void()> TileEditor;
  std::function<void(TSettings& settings)> TextViewer;
};

// Changes to the executable's folder, reads the game constants, registers
// the embedded files, loads the settings from "zolt.ini" and the command
// line, sets the mode's title and runs it. Returns the exit code. An error
// that nothing handled is printed to standard error and ends the process
// with exit code -1.
int RunProgram(int argc, char** argv, const TProgramModes& modes);
