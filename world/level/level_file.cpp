// The level file: version, level block, the hero position and the actor
// records, which are put into the info layer.
#include <algorithm>

#include "platform/replace_file.h"
#include "world/level/info.h"
#include "world/level/length_string.h"
#include "world/level/level.h"

namespace {
constexpr int64_t kActorRecordSize = 12;
}

TLevelRead TLevel::ReadLevelFile(const TStreamPtr& stream, bool convert) {
  auto s = BigEndianStream(stream);
  if (!s) return TLevelRead::CannotOpen;
  ActorList.clear();
  StructVersion = s->ReadInt();
  if (StructVersion < 1 || StructVersion > LEVEL_FILE_VERSION) return TLevelRead::BadVersion;
  if (ReadLevel(s) != 0) return TLevelRead::Unreadable;
  ZoltX = s->ReadInt();
  ZoltY = s->ReadInt();
  const int32_t count = s->ReadInt();
  // A count beyond what the file holds stops at its end.
  for (int32_t i = 0; i < count && BytesLeft(s) >= kActorRecordSize; ++i) {
    const int32_t id = s->ReadInt();
    const int32_t x = s->ReadInt();
    const int32_t y = s->ReadInt();
    if (InLevel(x, y)) InfoLayer[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = id;
  }
  if (convert) {
    // Walked column by column as the layer lies in memory, then put in row
    // order, the order the actors are made in: a big level reads in a blink.
    for (int32_t x = 0; x < MapWidth; ++x) {
      auto& column = InfoLayer[static_cast<std::size_t>(x)];
      for (int32_t y = 0; y < MapHeight; ++y) {
        int32_t& v = column[static_cast<std::size_t>(y)];
        if (!IsActorInfo(v)) continue;
        ActorList.push_back(TActor2{x, y, v});
        v = 0;
      }
    }
    std::sort(ActorList.begin(), ActorList.end(), [](const TActor2& a, const TActor2& b) {
      return a.PosY != b.PosY ? a.PosY < b.PosY : a.PosX < b.PosX;
    });
  }
  return TLevelRead::Ok;
}

void TLevel::WriteLevelFile(const TStreamPtr& stream, uint8_t mask) const {
  auto s = BigEndianStream(stream);
  if (!s) return;
  s->WriteInt(LEVEL_FILE_VERSION);
  WriteLevel(s, mask);
  s->WriteInt(ZoltX);
  s->WriteInt(ZoltY);
  s->WriteInt(static_cast<int32_t>(ActorList.size()));
  for (const TActor2& actor : ActorList) {
    s->WriteInt(actor.ID);
    s->WriteInt(actor.PosX);
    s->WriteInt(actor.PosY);
  }
}

int32_t TLevel::SaveLevel(const std::string& path, uint8_t mask) const {
  // A failed write keeps the old level: the author loses only this save.
  auto bytes = CreateMemoryStream();
  WriteLevelFile(bytes, mask);
  ReplaceFileWith(path, bytes->Data());
  return 0;
}
