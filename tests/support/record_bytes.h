#pragma once
// The bytes of a save game's object record of each kind, counted from the
// file layout rather than from the code that writes it.
#include <cstddef>

#include "world/objects/object_factory.h"

inline std::size_t RecordBytes(TRecordKind kind) {
  switch (kind) {
    case TRecordKind::Visible: return 21;
    case TRecordKind::Physics: return 45;
    case TRecordKind::Actor: return 57;
    case TRecordKind::Hero: return 77;
    case TRecordKind::Slug: return 61;
    case TRecordKind::WubbWarden: return 58;
    case TRecordKind::Grumpcap: return 65;
  }
  return 0;
}
