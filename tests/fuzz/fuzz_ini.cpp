// INI text as game.ini and as zolt.ini: parsed, turned into the game
// constants, and read as the user's settings.
#include <string>

#include "engine/startup/config.h"
#include "engine/startup/ini.h"
#include "engine/startup/settings.h"
#include "platform/filesystem.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartLikeTheProgram();
  ChangeDir(ScratchDir());  // settings read "zolt.ini" from the current folder
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TIniParser ini;
  ini.LoadIniText(text);
  TGlobalConsts consts = TGlobalConsts::FromIni(ini);
  (void)consts;
  WriteScratchFile("zolt.ini", data, size);
  TSettings settings;
  settings.LoadSettings({});
  return 0;
}
