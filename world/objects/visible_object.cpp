/*
 * Releases a sprite object's images and moves its state through a stream: base-class fields first,
 * then PicNum and IsForeGround, in the same order both ways.
 */
#include "world/objects/visible_object.h"

#include "platform/stream.h"

void TVisibleObject::Free() {
  TLevelObject::Free();
  Pic.reset();
  ResMan = nullptr;
}

void TVisibleObject::ReadState(const TStreamPtr& s) {
  if (!s) return;
  TLevelObject::ReadState(s);
  PicNum = s->ReadInt();
  IsForeGround = s->ReadByte();
}

void TVisibleObject::WriteState(const TStreamPtr& s) {
  if (!s) return;
  TLevelObject::WriteState(s);
  s->WriteInt(PicNum);
  s->WriteByte(IsForeGround);
}

bool TVisibleObject::WasHurt() { return false; }
