// The ".map" reader: any bytes are refused or read; a level that reads writes
// a file that reads back with the same size.
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/stream.h"
#include "tests/fuzz/fuzz_support.h"
#include "world/level/level.h"

namespace {

// The layers that hold a non-zero cell, as the level editor's optimised save
// writes them: a large level with empty layers stays a small file.
uint8_t LayersUsed(const TLevel& level) {
  const TLayer* layers[] = {&level.BackgroundMap, &level.LevelMap, &level.LevelOverMap, &level.InfoLayer};
  uint8_t mask = 0;
  for (int bit = 0; bit < 4; ++bit)
    for (const auto& column : *layers[bit])
      if (std::any_of(column.begin(), column.end(), [](int32_t v) { return v != 0; })) {
        mask |= 1 << bit;
        break;
      }
  return mask;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // After the version: the level block.
  if (size >= 4 && ClaimedCells(data + 4, size - 4) > kMostFuzzedCells) return 0;
  auto level = std::make_unique<TLevel>();
  if (level->ReadLevelFile(InputStream(data, size), true) != TLevelRead::Ok) return 0;
  auto out = CreateMemoryStream();
  level->WriteLevelFile(out, LayersUsed(*level));
  const std::pair<int32_t, int32_t> read{level->MapWidth, level->MapHeight};
  level.reset();  // one level of the largest size at a time
  TLevel again;
  Require(again.ReadLevelFile(OpenMemoryStream(out->Data().data(), out->Data().size()), false) == TLevelRead::Ok,
          "a level that was read writes a file that reads back");
  Require(again.MapWidth == read.first && again.MapHeight == read.second, "the level keeps its size");
  return 0;
}
