// The ".til" reader: any bytes are refused or read; a set that reads writes a
// file that reads back.
#include "platform/stream.h"
#include "tests/fuzz/fuzz_support.h"
#include "world/level/tile_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TTileSet set;
  if (!set.ReadTileset(InputStream(data, size))) return 0;
  auto out = CreateMemoryStream();
  set.WriteTileset(out);
  TTileSet again;
  Require(again.ReadTileset(OpenMemoryStream(out->Data().data(), out->Data().size())),
          "a tile set that was read writes a file that reads back");
  return 0;
}
