/*
 * Holds what all level objects share: the head of the save record, the frame timer, and leaving
 * the level through KillSelf, which unlinks the object and then drops its links.
 */
#include "world/objects/level_object.h"

#include <cmath>

#include "platform/embedded_data.h"
#include "platform/stream.h"
#include "resources/embedded.h"
#include "world/objects/object_list.h"
#include "world/objects/trunc_to_int.h"

namespace {

// The comma expression runs the registration during static initialisation and then yields true.
const bool kRegistered = (RegisterLevelObjectData(), true);

}  // namespace

void RegisterLevelObjectData() {
  if (const TEmbeddedFile* f = FindEmbeddedFile("incbin/freepic.png"))
    RegisterEmbeddedData("incbin/freepic.png", f->Data, f->Size);
}

void TLevelObject::Free() {
  (void)kRegistered;
  Map = nullptr;
  ObjectList = nullptr;
}

void TLevelObject::KillSelf() {
  // The list may hold the last reference; stay alive until Free is done.
  std::shared_ptr<TLevelObject> self = weak_from_this().lock();
  // Must come before Free, which clears ObjectList.
  if (ObjectList) ObjectList->Remove(this);
  Free();
}

void TLevelObject::ReadState(const TStreamPtr& s) {
  if (!s) return;
  // Clears earlier marks, so a subclass has to call this before reading its own fields.
  Damaged = false;
  X = s->ReadInt();
  Y = s->ReadInt();
  Timer = s->ReadInt();
  // Drawing and the tile tests add sizes and the camera to the position.
  if (PastFarthestPixel(X) || PastFarthestPixel(Y)) Damaged = true;
}

float TLevelObject::ReadRecordFloat(const TStreamPtr& s) {
  const float value = s ? s->ReadFloat() : 0.0f;
  if (std::isfinite(value)) return value;
  Damaged = true;
  return 0.0f;
}

void TLevelObject::WriteState(const TStreamPtr& s) {
  if (!s) return;
  // ReadState does not read this number back; ReadObject has already used it to choose the class.
  s->WriteInt(ClassID);
  s->WriteInt(X);
  s->WriteInt(Y);
  s->WriteInt(Timer);
}

void TLevelObject::RiseAction(int n) {
  // Widened so the largest Timer cannot overflow. With n = 32, Timer runs 0 to 31 and then returns
  // to 0.
  const int64_t next = int64_t{Timer} + 1;
  Timer = next >= n ? 0 : static_cast<int32_t>(next);
}

int TLevelObject::GetPosX() { return X; }
int TLevelObject::GetPosY() { return Y; }
