#pragma once
// The info layer's values: one 32-bit value per cell, its high byte the kind.
//   0                       empty
//   0x00000001..0x00FFFFFF  an actor: a map-item number
//   0x01yyyxxx              a target cell (x bits 0-11, y bits 12-23)
//   0x02nnnkkk              a world-map level link: level n, kind k
//   0x03.. and above        nothing
#include <cstdint>

enum : int32_t {
  INFO_ACTOR = 0,
  INFO_TARGET = 1,
  INFO_LEVELLINK = 2,
};

// Kinds of level links.
enum : int32_t {
  LINK_TOGGLE = 0xC,    // main-layer tile toggled when level n is completed
  LINK_ENTRANCE = 0xE,  // entrance to level n
  LINK_FLAG = 0xF,      // where the completion flag of level n goes
};

// Files of versions 1 and 2 knew only target cells.
constexpr int32_t OLD_INFO_MARK = 0x01000000;

constexpr int32_t InfoKind(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) >> 24); }
constexpr bool IsActorInfo(int32_t v) { return v != 0 && InfoKind(v) == INFO_ACTOR; }

constexpr int32_t MakeTargetInfo(int32_t x, int32_t y) {
  return static_cast<int32_t>(0x01000000u | (static_cast<uint32_t>(y) & 0xFFFu) << 12 |
                              (static_cast<uint32_t>(x) & 0xFFFu));
}
constexpr bool IsTargetInfo(int32_t v) { return InfoKind(v) == INFO_TARGET; }
constexpr int32_t TargetX(int32_t v) { return v & 0xFFF; }
constexpr int32_t TargetY(int32_t v) { return (v >> 12) & 0xFFF; }

constexpr int32_t MakeLevelLink(int32_t level, int32_t kind) {
  return static_cast<int32_t>(0x02000000u | (static_cast<uint32_t>(level) & 0xFFFu) << 12 |
                              (static_cast<uint32_t>(kind) & 0xFFFu));
}
constexpr bool IsLevelLink(int32_t v) { return InfoKind(v) == INFO_LEVELLINK; }
constexpr int32_t LinkLevel(int32_t v) { return (v >> 12) & 0xFFF; }
constexpr int32_t LinkKind(int32_t v) { return v & 0xFFF; }
// True for every link of level n, whatever its kind (bits 12-31 = 0x2000 + n).
constexpr bool IsLinkOfLevel(int32_t v, int32_t level) {
  return (static_cast<uint32_t>(v) >> 12) == 0x2000u + static_cast<uint32_t>(level);
}
