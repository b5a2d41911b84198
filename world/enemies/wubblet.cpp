/*
 * Runs the life of the small walkers and serves as base for the larger ones. Update picks a method
 * by Action. Act first puts the wubblet on the ground and then turns it at walls, while
 * StartFalling turns it back at ledges. One that finds no ground goes into ENEMY_AIR, and Update
 * removes it below the level.
 */
#include "world/enemies/wubblet.h"

#include "engine/media/resources.h"
#include "engine/startup/config.h"
#include "world/enemies/enemy_rules.h"
#include "world/hero/zolt.h"
#include "world/level/level_map.h"

namespace {

// How far below the level a falling actor may get before it is gone.
constexpr int kBelowLevel = 100;

}  // namespace

TWubblet::TWubblet() {
  ClassID = 13;
  Anims = 5;
  PicW = 24;
  PicH = 24;
  BlockX = 8;
  BlockY = 19;
}

void TWubblet::LoadSounds() {}

void TWubblet::LoadSheet(const char* name) {
  // Sizes are read at the call, so those set by a derived constructor apply: TWubb loads 48 by 48
  // cells, still 5 * 2 of them.
  if (ResMan) Pic = ResMan->GetAnimImage(std::string("Data/Graphics/Actors/") + name, PicW, PicH, 0, Anims * 2);
}

void TWubblet::LoadSprites() { LoadSheet("wubblet_green.png"); }
void TRedWubblet::LoadSprites() { LoadSheet("wubblet_red.png"); }
void TYellowWubblet::LoadSprites() { LoadSheet("wubblet_yellow.png"); }
void TBlueWubblet::LoadSprites() { LoadSheet("wubblet_blue.png"); }

void TWubblet::Update() {
  switch (Action) {
    case ENEMY_WALK: Walk(); break;
    case ENEMY_STAND: Stand(); break;
    case ENEMY_AIR:
      Jump();
      // With 20 rows of 16 pixels the limit is 320 + 100 = 420.
      if (Map && GetPosY() > int64_t{Map->MapHeight} * GlobalConsts.TILE_HEIGHT + kBelowLevel) KillSelf();
      break;
    case ENEMY_DYING: Die(); break;
    default: break;
  }
}

void TWubblet::CollideWith(TPhysicsObject& other) {
  TZolt* hero = AsHero(other);
  if (!hero || Action == ENEMY_DYING) return;
  if (static_cast<float>(hero->GetPosX()) >= PosX) hero->PushRight(*this);
  else hero->PushLeft(*this);
}

void TWubblet::Hurt(int /*amount*/) { Die(); }

void TWubblet::StartFalling() { TurnAtLedge(*this); }

void TWubblet::Walk() {
  if (Action != ENEMY_WALK) {
    Action = ENEMY_WALK;
    Timer = 0;
  }
  RiseAction(24);
  TAIActor::Walk();
  PicNum = Timer / 6;
}

void TWubblet::Act() {
  if (Action == ENEMY_DYING || Action == ENEMY_AIR) return;
  if (!BlockedDown(false)) {
    // Below the level's bottom row no ground can come: the wubblet stays
    // where it is and falls instead.
    const float startY = PosY;
    // The search below raises PosY but tests Y, so it stops at this bound only if BlockedDown
    // brings Y up to date. Without a map the bound is 0.
    const int64_t bottom = Map ? int64_t{Map->MapHeight} * GlobalConsts.TILE_HEIGHT : 0;
    while (!BlockedDown(false) && Y < bottom) PosY += 1.0f;
    if (!BlockedDown(false)) {
      // Undoes the failed search, so the fall starts from the old height and not from the bottom
      // of the level.
      PosY = startY;
      Action = ENEMY_AIR;
      Timer = 0;
      return;
    }
    // The search ended at the first blocked position; one pixel back up is the last free one.
    PosY -= 1.0f;
  }
  Action = ENEMY_WALK;
  TurnAtWalls(*this);
}

void TWubblet::Die() {
  TAIActor::Die();
  PicNum = 4;
}
