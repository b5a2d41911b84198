// A save game loaded into a running session from slot 0, as the load menu
// does: refused with a message, or loaded whole with a player.
#include "game/session/game.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/session_setup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzGameSession();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TGame& game = FuzzGameSession();
  // The slot's file, in the episode's folder where the session runs.
  WriteBytes("Saves/SaveGame0.sav", data, size);
  AnswerDialogs();
  if (game.LoadGame(0) == 0) Require(game.IsInGame(), "a loaded save holds a level and its player");
  game.FreeGame();
  return 0;
}
