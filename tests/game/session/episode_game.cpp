/*
 * Sets up a game session in the scratch folder that the Dir member has already made the working
 * folder, and takes it down again, leaving the global constants at their defaults.
 */
#include "tests/game/session/episode_game.h"

#include <cstdlib>
#include <filesystem>

#include "engine/startup/config.h"
#include "engine/startup/log.h"
#include "engine/text/language.h"
#include "platform/filesystem.h"
#include "tests/support/renderer_screen.h"

namespace fs = std::filesystem;

std::string BuildFolder() {
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  return bin ? bin : ".";
}

TEpisodeGame::TEpisodeGame(const std::string& script, bool xmas) {
  fs::copy(fs::path(BuildFolder()) / "Data", Dir.Path / "Data", fs::copy_options::recursive);
  LoadGlobalConsts();
  InitLogFile(1);
  CreateDir("Saves");
  Rend = OpenRendererScreen(script);
  Snd = TNoiseMaker::Create();
  ResMan = TRessourceManager::Create();
  Settings.Language = std::make_unique<TLanguage>();
  Settings.Language->LoadLanguage("english");
  Settings.UpKey = 38, Settings.DownKey = 40, Settings.LeftKey = 37, Settings.RightKey = 39;
  Settings.JumpKey = 162, Settings.PogoKey = 164, Settings.FireKey = 32, Settings.StatusKey = 13;
  Settings.HudEnabled = 1;
  Settings.xmasmode = xmas ? 1 : 0;
  Game = TGame::Create(&Settings, Rend.get(), ResMan.get(), Snd.get());
}

TEpisodeGame::~TEpisodeGame() {
  // The game goes before ResMan, Rend and Snd, since it holds raw pointers to all three.
  if (Game) Game->FreeGame();
  Game.reset();
  ResMan.reset();
  // The defaults again for the tests that follow.
  TScratchDir empty(true);
  // Read with an empty folder as the working folder, so the values of the copied Data/ do not leak
  // into later tests.
  LoadGlobalConsts();
}
