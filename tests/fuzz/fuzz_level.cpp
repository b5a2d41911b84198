// The ".map" reader: any bytes are refused or read; a level that reads writes
// a file that reads back with the same size.
#include "platform/stream.h"
#include "tests/fuzz/fuzz_support.h"
#include "world/level.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TLevel level;
  if (level.ReadLevelFile(InputStream(data, size), true) != TLevelRead::Ok) return 0;
  auto out = CreateMemoryStream();
  level.WriteLevelFile(out, LAYER_ALL);
  TLevel again;
  Require(again.ReadLevelFile(OpenMemoryStream(out->Data().data(), out->Data().size()), false) == TLevelRead::Ok,
          "a level that was read writes a file that reads back");
  Require(again.MapWidth == level.MapWidth && again.MapHeight == level.MapHeight, "the level keeps its size");
  return 0;
}
