// WAV samples through the sound loaders.
#include "platform/sound.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartLikeTheProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteScratchFile("sample.wav", data, size);
  // Decoded once: the file's way in is the same for a plain and a looping sound.
  if (auto sample = LoadAudioSample(path)) {
    LoadSound(sample);
    LoadSound(sample, SOUND_LOOP);
  }
  return 0;
}
