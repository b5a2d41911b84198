// PNG pictures through the pixel-buffer loader and the picture loaders the
// game uses (whole pictures and animation strips).
#include "platform/image.h"
#include "platform/pixmap.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartLikeTheProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteScratchFile("picture.png", data, size);
  auto pixmap = LoadPixmap(path);
  if (!pixmap) return 0;
  LoadImage(pixmap);
  LoadAnimImage(pixmap, 16, 16, 0, 4);
  LoadImage(path);
  return 0;
}
