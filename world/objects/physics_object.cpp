#include "world/objects/physics_object.h"

#include <cmath>
#include <cstdlib>

#include "engine/startup/config.h"
#include "platform/stream.h"
#include "world/level/level_map.h"
#include "world/objects/tile_collision.h"
#include "world/objects/trunc_to_int.h"

void TPhysicsObject::ReadState(const TStreamPtr& s) {
  if (!s) return;
  Prep();
  TVisibleObject::ReadState(s);
  Gravity = ReadRecordFloat(s);
  CW = ReadRecordFloat(s);
  VelX = ReadRecordFloat(s);
  VelY = ReadRecordFloat(s);
  PosX = ReadRecordFloat(s);
  PosY = ReadRecordFloat(s);
  // Past 2^24 a float no longer changes by one pixel, and the loops that step
  // out of a wall pixel by pixel would never end.
  constexpr float kFarthest = static_cast<float>(kFarthestPixel);
  if (std::fabs(PosX) >= kFarthest || std::fabs(PosY) >= kFarthest) MarkRecordDamaged();
  // Faster than crossing the largest level in one frame: no object moves so,
  // and one frame would carry it past the farthest pixel.
  constexpr float kFastest = 65536.0f;
  for (float v : {Gravity, CW, VelX, VelY})
    if (std::fabs(v) > kFastest) MarkRecordDamaged();
}

void TPhysicsObject::WriteState(const TStreamPtr& s) {
  if (!s) return;
  TVisibleObject::WriteState(s);
  s->WriteFloat(Gravity);
  s->WriteFloat(CW);
  s->WriteFloat(VelX);
  s->WriteFloat(VelY);
  s->WriteFloat(PosX);
  s->WriteFloat(PosY);
}

// Like the tile tests, these refresh X, Y, which the overlap test reads.
int TPhysicsObject::GetPosX() {
  SyncPosition();
  return X;
}

int TPhysicsObject::GetPosY() {
  SyncPosition();
  return Y;
}

void TPhysicsObject::Prep() {
  PosX = static_cast<float>(X);
  PosY = static_cast<float>(Y);
  Gravity = GlobalConsts.PH_GRAVITY;
  CW = GlobalConsts.PH_CW;
}

void TPhysicsObject::SyncPosition() {
  X = TruncToInt(PosX);
  Y = TruncToInt(PosY);
}

int TPhysicsObject::CellCollision(int cx, int cy) const {
  return Map ? Map->GetCollisionID(cx, cy) : 0;
}

bool TPhysicsObject::BlockedUp(bool ignoreOneWay) {
  SyncPosition();
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  const TCellPixel p = PixelToCell(X, int64_t{Y} - BlockY, tw, th);
  return HeadBlockedBy(CellCollision(p.CX, p.CY), p.G, p.H, tw, th, ignoreOneWay);
}

bool TPhysicsObject::BlockedDown(bool ignoreOneWay) {
  SyncPosition();
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  const TCellPixel p = PixelToCell(X, int64_t{Y} + 1, tw, th);
  return FeetBlockedBy(CellCollision(p.CX, p.CY), p.G, p.H, tw, th, ignoreOneWay);
}

bool TPhysicsObject::BlockedLeft() {
  SyncPosition();
  return WallBeside([this](int cx, int cy) { return CellCollision(cx, cy); }, X, Y, BlockX, BlockY, -1,
                    GlobalConsts.TILE_WIDTH, GlobalConsts.TILE_HEIGHT);
}

bool TPhysicsObject::BlockedRight() {
  SyncPosition();
  return WallBeside([this](int cx, int cy) { return CellCollision(cx, cy); }, X, Y, BlockX, BlockY, +1,
                    GlobalConsts.TILE_WIDTH, GlobalConsts.TILE_HEIGHT);
}

