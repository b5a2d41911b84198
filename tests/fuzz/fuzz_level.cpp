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

// Cells the header claims. Layers left out of the mask take no bytes, so only
// such a file can claim a level far larger than itself.
int64_t ClaimedCells(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  auto at = [data](int i) {
    return static_cast<int32_t>(uint32_t(data[i]) << 24 | uint32_t(data[i + 1]) << 16 | uint32_t(data[i + 2]) << 8 |
                                data[i + 3]);
  };
  return int64_t{at(4)} * at(8);
}

// A level of empty layers past a million cells reads as a small one does and
// only takes longer to clear (the largest, half a second under the
// sanitizers): the search skips them, the level tests read the largest.
constexpr int64_t kMostCells = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (ClaimedCells(data, size) > kMostCells) return 0;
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
