// A demo played back as the title cycle plays one: its header refused or its
// level loaded, then every frame byte it holds fed to the level loop.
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
  const std::string path = WriteScratchFile("demo.dmo", data, size);
  // No keys: any key ends a playback.
  RestartHeadlessSession("");
  game.PlayDemo(path);
  return 0;
}
