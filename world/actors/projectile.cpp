/*
 * Moves a projectile one step per Act. The wall test precedes the step, so a blocked one dies
 * where it is.
 */
#include "world/actors/projectile.h"

#include "engine/startup/config.h"
#include "world/level/level_map.h"

void TProjectile::Act() {
  if (Action == PROJECTILE_FLYING) Fly();
  else if (Action == PROJECTILE_DYING) Die();
  else Action = PROJECTILE_FLYING;
}

void TProjectile::Fly() {
  switch (Direction) {
    case FLY_LEFT:
      if (BlockedLeft()) return Die();
      PosX += VelX;
      break;
    case FLY_RIGHT:
      if (BlockedRight()) return Die();
      PosX += VelX;
      break;
    case FLY_UP:
      if (BlockedUp(false)) return Die();
      PosY += VelY;
      break;
    case FLY_DOWN:
      if (BlockedDown(false)) return Die();
      PosY += VelY;
      break;
    default: break;
  }
  SyncPosition();
  // Without a map both sizes are 0, leaving 100 units around the origin. The 64-bit product can't
  // overflow on large maps.
  const int64_t w = Map ? int64_t{Map->MapWidth} * GlobalConsts.TILE_WIDTH : 0;
  const int64_t h = Map ? int64_t{Map->MapHeight} * GlobalConsts.TILE_HEIGHT : 0;
  if (X < -100 || Y < -100 || X > w + 100 || Y > h + 100) KillSelf();
}
