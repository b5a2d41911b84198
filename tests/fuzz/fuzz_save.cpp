// A save game loaded into a running session from slot 0, as the load menu
// does: refused with a message, or loaded whole with a player and played for
// a few frames (jump held, a shot, then Esc), where every value it brought is
// counted on.
#include <string>

#include "game/session/game.h"
#include "platform/testing.h"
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
  if (game.LoadGame(0) == 0) {
    Require(game.IsInGame(), "a loaded save holds a level and its player");
    // Esc ends play; more of them answer a message first. A death dialog
    // takes only Enter: Down and Enter leave for the world map, where Esc ends
    // play too. Without input the dialog would wait for ever.
    std::string escapes;
    for (int i = 0; i < 8; ++i) escapes += "press 27\nwait 1\n";
    const std::string script = "down 162\nwait 5\npress 32\nwait 10\nup 162\nwait 5\n" + escapes +
                               "press 40\nwait 1\npress 13\nwait 5\n" + escapes;
    RestartHeadlessSession(script);
    game.LevelLoop(false);
  }
  game.FreeGame();
  return 0;
}
