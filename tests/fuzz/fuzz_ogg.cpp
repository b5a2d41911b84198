// OGG samples through the sound loaders.
#include "platform/sound.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartLikeTheProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteScratchFile("sample.ogg", data, size);
  // A null sample skips only the first LoadSound; the second call still gets the path, so refused
  // input reaches that overload too.
  if (auto sample = LoadAudioSample(path)) LoadSound(sample);
  LoadSound(path, 1);
  return 0;
}
