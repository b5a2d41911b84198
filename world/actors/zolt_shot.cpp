/*
 * Runs a shot from flight to impact to removal. Fly handles the frames in the air; a collision, a
 * hit from outside or the base flight can end them through Die. From then on Action holds
 * PROJECTILE_DYING, which makes CollideWith ignore further contacts and keeps Fly from picking
 * flight frames. Timer serves both phases, so Die restarts it on entry.
 */
#include "world/actors/zolt_shot.h"

#include <cstddef>

#include "engine/media/resources.h"
#include "engine/startup/config.h"
#include "world/level/level_map.h"
#include "world/objects/frame_count.h"

namespace {

constexpr int32_t kHero = 2;
constexpr int32_t kShot = 300;

}  // namespace

TZoltShot::TZoltShot() {
  ClassID = kShot;
  Anims = 1;
  PicW = 16;
  PicH = 16;
  BlockX = 7;
  BlockY = 15;
  PicNum = 0;
}

void TZoltShot::LoadSounds() {
  if (ResMan) DieSound = ResMan->GetSound("Data/Sounds/zolt_shot_hit", 0);
}

void TZoltShot::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/zoltshot.png", 16, 16, 0, 6);
}

int TZoltShot::GetImageIndex() { return PicNum; }

void TZoltShot::CollideWith(TPhysicsObject& other) {
  if (Action == PROJECTILE_DYING) return;
  const int32_t id = other.ClassID;
  // The range takes in kShot as well. The slug's puddle, class 301, lies just outside it and is
  // let through by the cast below instead.
  if (id == kHero || id == kShot || (id >= 30 && id <= 300)) return;
  auto* actor = dynamic_cast<TActor*>(&other);
  if (!actor || actor->Action == 6) return;  // puddles and stunned actors are flown through
  Die();
  actor->Hurt(1);
}

void TZoltShot::Hurt(int) { Die(); }

void TZoltShot::Die() {
  // Tested before Action is set further down, so the block, the sound and the Timer reset happen
  // once per shot.
  if (Action != PROJECTILE_DYING) {
    BreakBlock();
    PlaySnd(DieSound);
    Timer = 0;
  }
  CountUp(Timer);
  Action = PROJECTILE_DYING;
  PicNum = Timer < 5 ? 4 : 5;
  if (Timer > 10) KillSelf();
}

void TZoltShot::BreakBlock() {
  if (!Map) return;
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  SyncPosition();
  const int32_t ahead = VelX > 0 ? 1 : (VelX < 0 ? -1 : 0);
  const int32_t c = X / tw + ahead;
  // Goes upwards from Y, so the lowest matching cell wins. With tiles 16 high and Y = 40, i = 0 to
  // 8 tests row 2 and i = 9 to 15 tests row 1.
  for (int i = 0; i <= BlockY; ++i) {
    const int32_t r = static_cast<int32_t>((int64_t{Y} - i) / th);
    if (Map->GetCollisionID(c, r) == 15) {  // only cells of the level have it
      Map->LevelMap[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = 0;
      return;
    }
  }
}

void TZoltShot::Fly() {
  TProjectile::Fly();
  // A shot that met a wall shows its impact from this frame on.
  if (Action == PROJECTILE_DYING) return;
  RiseAction(15);
  // Even at Timer 15 this gives 3, so flight never reaches frames 4 and 5, which Die uses for the
  // impact.
  PicNum = Timer / 4;
}
