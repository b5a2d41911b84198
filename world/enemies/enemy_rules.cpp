/*
 * Gives different enemy classes common behaviour by working directly on the actor passed in. The
 * functions keep no state themselves. FlyOff recognises its first frame by Action not yet being
 * ENEMY_DYING, and then has to be called every frame until it removes the actor.
 */
#include "world/enemies/enemy_rules.h"

#include "world/hero/zolt.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"

namespace {

constexpr int32_t kHeroClass = 2;

}  // namespace

TZolt* AsHero(TPhysicsObject& other) {
  return other.ClassID == kHeroClass ? dynamic_cast<TZolt*>(&other) : nullptr;
}

void TurnAtWalls(TAIActor& actor) {
  if ((actor.Direction == 0 && actor.BlockedLeft()) || (actor.Direction == 1 && actor.BlockedRight()))
    actor.Turn();
}

void TurnAtLedge(TAIActor& actor) {
  actor.PosX -= actor.VelX;
  actor.PlaceOnGround();
  if (actor.BlockedDown(false)) {
    actor.Turn();
  } else {
    actor.Action = ENEMY_AIR;
    actor.Timer = 0;
  }
}

void FlyOff(TAIActor& actor) {
  if (actor.Action != ENEMY_DYING) {
    actor.Timer = 0;
    actor.IsForeGround = 1;
    actor.Action = ENEMY_DYING;
    const int64_t away = int64_t{actor.GetPosX()} - (actor.Map ? actor.Map->ZoltX : 0);
    // An actor exactly level with the hero goes right. Without a map the hero's position counts as
    // 0.
    actor.VelX = away > 0 ? 3.0f : away < 0 ? -3.0f : 3.0f;
    actor.VelY = -5.0f;
  }
  actor.RiseAction(32);
  actor.Action = ENEMY_DYING;
  actor.PosX += actor.VelX;
  // Moves before gravity is added, so the first frame rises the full 5 pixels.
  actor.PosY += actor.VelY;
  actor.VelY += actor.Gravity;
  const TCamera* cam = actor.Cam;
  // Without a camera there is no view to leave, so the actor keeps flying and is not removed here.
  if (!cam) return;
  const int64_t x = int64_t{actor.GetPosX()} - cam->X, y = int64_t{actor.GetPosY()} - cam->Y;
  if (x < -25 || x > int64_t{cam->ScreenWidth} + 25 || y < -25 || y > int64_t{cam->ScreenHeight} + 50)
    actor.KillSelf();
}
