// The level block that save games embed, in each layout version (the first
// byte picks it).
#include "platform/stream.h"
#include "tests/fuzz/fuzz_support.h"
#include "world/level/level.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || ClaimedCells(data + 1, size - 1) > kMostFuzzedCells) return 0;
  TLevel level;
  level.StructVersion = 1 + data[0] % LEVEL_FILE_VERSION;
  if (level.ReadLevel(BigEndianStream(InputStream(data + 1, size - 1))) != 0)
    Require(level.MapWidth == 0 && level.MapHeight == 0, "a damaged block leaves an empty level");
  return 0;
}
