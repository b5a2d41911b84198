/*
 * Remembers short reads and measures stored sizes against the bytes left. The flag is not reset,
 * so one CutShort call covers all reads before it.
 */
#include "game/session/record_reader.h"

#include "world/level/level.h"

std::size_t TRecordReader::Read(void* buf, std::size_t count) {
  const std::size_t got = Inner->Read(buf, count);
  if (got < count) Short = true;
  return got;
}

int64_t TRecordReader::Left() const {
  const int64_t left = Size() - Pos();
  return left > 0 ? left : 0;
}

TRecordReaderPtr OpenRecordFile(const std::string& path) {
  TStreamPtr file = ReadFile(path);
  return file ? std::make_shared<TRecordReader>(file) : nullptr;
}

bool ReadRecordText(TRecordReader& r, std::string& text) {
  if (r.Left() < 4) return false;
  const int32_t length = r.ReadInt();
  if (length < 0 || length > r.Left()) return false;
  text = r.ReadString(length);
  return true;
}

bool LevelBlockFits(TRecordReader& r) {
  const int64_t start = r.Pos();
  // Two 4-byte sizes and the mask byte.
  bool ok = r.Left() >= 9;
  const int64_t width = r.ReadInt();
  const int64_t height = r.ReadInt();
  const uint8_t mask = r.ReadByte();
  ok = ok && width >= 1 && width <= MAX_LEVEL_SIZE && height >= 1 && height <= MAX_LEVEL_SIZE;
  std::string text;
  for (int i = 0; i < 3 && ok; ++i) ok = ReadRecordText(r, text);
  ok = ok && r.Left() >= 1;
  r.ReadByte();  // scroll modes
  ok = ok && ReadRecordText(r, text);
  int layers = 0;
  for (int bit = 0; bit < 4; ++bit) layers += (mask >> bit) & 1;
  // Each layer takes 4 bytes a cell: 10 by 10 with two mask bits set needs 800. The 64-bit sizes
  // keep the product from overflowing.
  ok = ok && width * height * 4 * layers <= r.Left();
  // Seeking back does not clear the short-read flag.
  r.Seek(start);
  return ok;
}
