// A language file, read as the settings read the chosen language.
#include "engine/text/language.h"
#include "platform/filesystem.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartLikeTheProgram();
  ChangeDir(ScratchDir());
  CreateDir("Data/Languages");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratchFile("Data/Languages/fuzz.ini", data, size);
  TLanguage language;
  language.LoadLanguage("fuzz");
  return 0;
}
