#pragma once
// A real game session on the sample episode: a scratch folder (the working
// folder meanwhile) holding a copy of the built Data/, its game constants,
// a headless 640 x 480 screen fed by the script, and TGame::Create with the
// game's own object classes. "log.txt" and "Saves/" are made as the game
// mode makes them.
#include <memory>
#include <string>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "game/session/game.h"
#include "tests/support/scratch_dir.h"

class TEpisodeGame {
 public:
  explicit TEpisodeGame(const std::string& script = "", bool xmas = false);
  ~TEpisodeGame();

  std::string Log() const { return Dir.Read("log.txt"); }

  TScratchDir Dir{true};
  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TNoiseMaker> Snd;
  std::unique_ptr<TRessourceManager> ResMan;
  TSettings Settings;
  std::unique_ptr<TGame> Game;
};

// The folder the tests' executable was built in (where Data/ is laid out).
std::string BuildFolder();
