/*
 * Walks a save from its first byte, since the texts and layers ahead of the camera record vary in
 * length and leave no fixed offsets. A bounds-checked cursor notes where the camera, state and
 * hero records begin, and the two writers then overwrite four bytes at such an offset.
 */
#include "tests/game/session/save_layout.h"

#include <cstring>

#include "tests/support/record_bytes.h"
#include "world/objects/object_factory.h"

namespace {

struct TWalk {
  const std::string& Bytes;
  std::size_t At = 0;
  bool Ok = true;

  uint32_t Int() {
    if (At + 4 > Bytes.size()) {
      Ok = false;
      return 0;
    }
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(Bytes[At++]);
    return v;
  }
  uint8_t Byte() {
    if (At >= Bytes.size()) {
      Ok = false;
      return 0;
    }
    return static_cast<uint8_t>(Bytes[At++]);
  }
  // At never passes the end, so the subtraction cannot wrap; a skip too long clears Ok and leaves
  // At alone.
  void Skip(uint64_t n) {
    if (n > Bytes.size() - At) Ok = false;
    else At += n;
  }
  void Text() { Skip(Int()); }
};

}  // namespace

TSaveLayout SaveLayoutOf(const std::string& save) {
  TSaveLayout layout;
  TWalk w{save};
  w.Text();  // title
  w.Text();  // level path
  const uint64_t width = w.Int(), height = w.Int();
  const uint8_t mask = w.Byte();
  for (int i = 0; i < 3; ++i) w.Text();
  w.Byte();  // scroll modes
  w.Text();  // music
  // Each set bit adds one layer of four-byte cells: 20 x 15 cells take 1200 bytes.
  for (int bit = 0; bit < 4; ++bit)
    if (mask & (1 << bit)) w.Skip(width * height * 4);
  layout.Camera = w.At;
  w.Skip(48);
  layout.State = w.At;
  w.Skip(21);
  const uint32_t count = w.Int();
  for (uint32_t i = 0; i < count && w.Ok; ++i) {
    const std::size_t at = w.At;
    const int32_t classID = static_cast<int32_t>(w.Int());
    const TClassNumber* c = FindClassNumber(classID);
    if (!c) return layout;
    if (classID == 2) {
      layout.Hero = at;
      layout.Found = true;
    }
    // The record's size includes its class number, so the walk steps back before skipping.
    w.At = at;
    w.Skip(RecordBytes(c->Record));
  }
  layout.Found = layout.Found && w.Ok;
  return layout;
}

void PutSaveInt(std::string& save, std::size_t at, int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  // Highest byte first: 258 is stored as 0, 0, 1, 2.
  for (int i = 0; i < 4; ++i) save[at + i] = static_cast<char>(u >> (24 - 8 * i));
}

void PutSaveFloat(std::string& save, std::size_t at, float value) {
  int32_t bits;
  std::memcpy(&bits, &value, 4);
  PutSaveInt(save, at, bits);
}
