/*
 * Alternates crawling with stops that leave a puddle. Act counts PooTimer down and calls Poo when
 * it runs out. Poo holds the slug in ENEMY_STAND until its wait is over, lays the puddle, draws a
 * new PooTimer and sends the slug crawling again. Ledges and walls go to the shared turning rules,
 * and a hit leads straight to Die.
 */
#include "world/enemies/slug.h"

#include "engine/media/resources.h"
#include "world/enemies/enemy_rules.h"
#include "world/enemies/slug_poo.h"
#include "world/objects/object_list.h"
#include "world/objects/trunc_to_int.h"

TSlug::TSlug() {
  ClassID = 7;
  Anims = 4;
  PicW = 24;
  PicH = 24;
  BlockX = 6;
  BlockY = 16;
}

void TSlug::LoadSounds() {
  if (ResMan) PooSound = ResMan->GetSound("Data/Sounds/slug_poo", 0);
}

void TSlug::LoadSprites() {
  if (!ResMan) return;
  Pic = ResMan->GetAnimImage("Data/Graphics/Actors/slug.png", PicW, PicH, 0, Anims * 2);
  // So that the first puddle does not wait for the disk.
  ResMan->GetAnimImage(TSlugPoo::kSheet, 16, 7, 0, 2);
}

void TSlug::Update() {
  switch (Action) {
    case ENEMY_WALK: Walk(); break;
    case ENEMY_STAND: Poo(); break;
    case ENEMY_AIR: Jump(); break;
    case ENEMY_DYING: Die(); break;
    default: break;
  }
}

void TSlug::ReadState(const TStreamPtr& s) {
  if (!s) return;
  TAIActor::ReadState(s);
  PooTimer = s->ReadInt();
}

void TSlug::WriteState(const TStreamPtr& s) {
  if (!s) return;
  TAIActor::WriteState(s);
  s->WriteInt(PooTimer);
}

void TSlug::CollideWith(TPhysicsObject& /*other*/) {}

void TSlug::Hurt(int /*amount*/) { Die(); }

void TSlug::StartFalling() { TurnAtLedge(*this); }

void TSlug::Walk() {
  if (Action != ENEMY_WALK) {
    Action = ENEMY_WALK;
    Timer = 0;
  }
  RiseAction(16);
  // The base walk runs only when Timer is a multiple of 8, so each step comes with one change of
  // frame.
  if (Timer % 8 == 0) {
    TAIActor::Walk();
    PicNum = static_cast<int32_t>((int64_t{PicNum} + 1) % 2);  // a record's frame may be any int
  }
}

void TSlug::Act() {
  if (Action == ENEMY_DYING || Action == ENEMY_AIR) return;
  if (PooTimer <= 0) Poo();
  // PooTimer keeps sinking below 0 while Poo waits; stopping at INT32_MIN avoids signed overflow.
  PooTimer = PooTimer == INT32_MIN ? PooTimer : PooTimer - 1;
  TurnAtWalls(*this);
}

void TSlug::Poo() {
  if (Action != ENEMY_STAND) {
    Timer = 0;
    Action = ENEMY_STAND;
  }
  PicNum = 2;
  RiseAction(60);
  // Timer counts calls, not frames: during the wait both Update and Act can call Poo.
  if (Timer <= 30) return;
  PlaySnd(PooSound);
  auto puddle = std::make_shared<TSlugPoo>();
  puddle->Init(Map, Snd, Cam, ResMan, ObjectList);
  puddle->LoadSprites();
  puddle->X = TruncToInt(PosX);
  puddle->Y = TruncToInt(PosY);
  puddle->Prep();
  // In front of the list: drawn behind everything, and not reached by the
  // pass under way.
  if (ObjectList) ObjectList->InsertFront(puddle);
  PooTimer = MyRandom(400) + 200;
  Action = ENEMY_WALK;
  Timer = 0;
}

void TSlug::Die() {
  TAIActor::Die();
  // Comes after the base call so that frame 3 stands, whatever frame the base leaves.
  PicNum = 3;
}
