// The level block: size, layer mask, names, scroll byte and the layers,
// column by column. Shared by level files and save games.
#include "world/level/level.h"

#include "world/level/data_name.h"
#include "world/level/info.h"
#include "world/level/length_string.h"

namespace {
constexpr uint8_t kOldFileMask = LAYER_BACKGROUND | LAYER_MAIN | LAYER_FOREGROUND;

// Reads one column of ints; what lies past the end of the stream stays 0.
void ReadColumn(const TStreamPtr& s, std::vector<int32_t>& column) {
  std::vector<uint8_t> bytes(column.size() * 4);
  const std::size_t got = s->Read(bytes.data(), bytes.size()) / 4;
  for (std::size_t i = 0; i < got; ++i) {
    const uint8_t* b = &bytes[i * 4];
    column[i] = static_cast<int32_t>(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]);
  }
}

int64_t LayerBytes(int32_t width, int32_t height, uint8_t mask) {
  int64_t layers = 0;
  for (int bit = 0; bit < 4; ++bit) layers += (mask >> bit) & 1;
  return int64_t{width} * height * 4 * layers;
}

void WriteColumn(const TStreamPtr& s, const TLayer& layer, int32_t x, int32_t height) {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(height) * 4, 0);
  if (x < static_cast<int32_t>(layer.size())) {
    const auto& column = layer[static_cast<std::size_t>(x)];
    for (int32_t y = 0; y < height && y < static_cast<int32_t>(column.size()); ++y) {
      const uint32_t v = static_cast<uint32_t>(column[static_cast<std::size_t>(y)]);
      uint8_t* b = &bytes[static_cast<std::size_t>(y) * 4];
      b[0] = uint8_t(v >> 24), b[1] = uint8_t(v >> 16), b[2] = uint8_t(v >> 8), b[3] = uint8_t(v);
    }
  }
  s->Write(bytes.data(), bytes.size());
}
}  // namespace

void TLevel::SetSize(int32_t width, int32_t height) {
  MapWidth = width > 0 ? width : 0;
  MapHeight = height > 0 ? height : 0;
  TLayer zeros(static_cast<std::size_t>(MapWidth), std::vector<int32_t>(static_cast<std::size_t>(MapHeight), 0));
  // Four layers at most at any time: the largest level takes 256 MB.
  BackgroundMap = zeros;
  LevelMap = zeros;
  LevelOverMap = zeros;
  InfoLayer = std::move(zeros);
}

int32_t TLevel::WriteLevel(const TStreamPtr& stream, uint8_t mask) const {
  auto s = BigEndianStream(stream);
  if (!s) return 0;
  s->WriteInt(MapWidth);
  s->WriteInt(MapHeight);
  s->WriteByte(mask);
  WriteLengthString(s, Title);
  WriteLengthString(s, Tileset);
  WriteLengthString(s, Background);
  s->WriteByte(static_cast<uint8_t>(ScrollY << 4 | (ScrollX & 0x0F)));
  WriteLengthString(s, Music);
  const TLayer* layers[4] = {&BackgroundMap, &LevelMap, &LevelOverMap, &InfoLayer};
  for (int bit = 0; bit < 4; ++bit) {
    if (!(mask & (1 << bit))) continue;
    for (int32_t x = 0; x < MapWidth; ++x) WriteColumn(s, *layers[bit], x, MapHeight);
  }
  return 0;
}

int32_t TLevel::ReadLevel(const TStreamPtr& stream) {
  auto s = BigEndianStream(stream);
  if (!s) return 0;
  const int32_t width = s->ReadInt();
  const int32_t height = s->ReadInt();
  const uint8_t mask = StructVersion >= 2 ? s->ReadByte() : kOldFileMask;
  std::string title, tileset, background, music;
  bool ok = width >= 1 && width <= MAX_LEVEL_SIZE && height >= 1 && height <= MAX_LEVEL_SIZE;
  ok = ok && ReadLengthString(s, title) && ReadLengthString(s, tileset) && ReadLengthString(s, background);
  const uint8_t scroll = ok ? s->ReadByte() : 0;
  ok = ok && ReadLengthString(s, music);
  ok = ok && IsSafeDataName(tileset) && IsSafeDataName(background) && IsSafeDataName(music);
  // The layers are made only for a file that holds them: a few bytes must not
  // claim a gigabyte. Layers left out of the mask take no bytes.
  ok = ok && LayerBytes(width, height, mask) <= BytesLeft(s);
  if (!ok) {
    SetSize(0, 0);
    Title.clear(), Tileset.clear(), Background.clear(), Music.clear();
    ScrollX = ScrollY = 0;
    return -1;
  }

  SetSize(width, height);
  Title = title, Tileset = tileset, Background = background, Music = music;
  ScrollX = scroll & 0x0F;
  ScrollY = scroll >> 4;
  TLayer* layers[4] = {&BackgroundMap, &LevelMap, &LevelOverMap, &InfoLayer};
  for (int bit = 0; bit < 4; ++bit) {
    if (!(mask & (1 << bit))) continue;
    for (auto& column : *layers[bit]) ReadColumn(s, column);
  }
  // Files before version 3 knew only target cells in the info layer.
  if (StructVersion < 3 && (mask & LAYER_INFO)) {
    for (auto& column : InfoLayer)
      for (auto& v : column)
        if (v != 0) v |= OLD_INFO_MARK;
  }
  return 0;
}
