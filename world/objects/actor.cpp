/*
 * Runs an actor through its action states and supplies the reactions that the movement code calls.
 * Update picks a handler from Action; Walk and Jump set that state and hand the frame to
 * GroundMove or AirMove, which call back into Stand, StartFalling, HitCeiling or HitGround on
 * meeting a tile or losing the floor. Stand, StartFalling and Land rewrite Action, which decides
 * what the next Update runs.
 */
#include "world/objects/actor.h"

#include <cmath>

#include "engine/startup/config.h"
#include "platform/stream.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/level/tile_set.h"
#include "world/objects/trunc_to_int.h"

void TActor::Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
                  TObjectList* objectList) {
  Map = map;
  Snd = snd;
  Cam = cam;
  ResMan = resMan;
  ObjectList = objectList;
}

void TActor::Update() {
  switch (Action) {
    case 0: Stand(); break;
    case 1: Walk(); break;
    case 2: Jump(); break;
    default: break;
  }
}

void TActor::Free() {
  TPhysicsObject::Free();
  Cam = nullptr;
  Snd = nullptr;
}

void TActor::ReadState(const TStreamPtr& s) {
  if (!s) return;
  TPhysicsObject::ReadState(s);
  Action = s->ReadInt();
  Direction = s->ReadInt();
  Do = s->ReadInt();
}

void TActor::WriteState(const TStreamPtr& s) {
  if (!s) return;
  // Fields go out in the order ReadState takes them; changing one side alone shifts every later
  // value.
  TPhysicsObject::WriteState(s);
  s->WriteInt(Action);
  s->WriteInt(Direction);
  s->WriteInt(Do);
}

int TActor::GetImageIndex() {
  BlockedDown(false);  // for X, Y: drawing and collisions read them
  if (Direction == 1) return PicNum;
  // Added as unsigned so extreme values wrap instead of overflowing; PicNum 3 with Anims 8 gives
  // 11.
  if (Direction == 0) return static_cast<int32_t>(static_cast<uint32_t>(PicNum) + static_cast<uint32_t>(Anims));
  return 0;
}

void TActor::SetMap(TLevelMap* map) { Map = map; }
void TActor::SetSnd(TNoiseMaker* snd) { Snd = snd; }

int TActor::MyRandom(int n) {
  if (n <= 0) return 0;
  const int32_t camX = Cam ? Cam->X : 0, camY = Cam ? Cam->Y : 0;
  return (TruncToInt(PosX) ^ TruncToInt(PosY) ^ camX ^ camY) % n;
}

void TActor::Stand() {
  Action = 0;
  PicNum = 0;
  VelX = 0;
  VelY = 0;
  RiseAction(0);
}

void TActor::HitCeiling() {
  Timer = 0;
  VelY = 0;
}

void TActor::StartFalling() {
  Timer = 0;
  Action = 2;
  // VelX is kept, so an actor that walks off a ledge drifts on while it falls.
  VelY = 0;
}

void TActor::Walk() {
  // Set before GroundMove, which may replace it through Stand or StartFalling.
  Action = 1;
  VelX = Direction == 1 ? 2.0f : -2.0f;
  GroundMove();
}

void TActor::Land() {
  VelX = 0;
  VelY = 0;
  PosX = std::trunc(PosX);
  PosY = std::trunc(PosY);
  while (BlockedDown(false)) PosY -= 1.0f;
  // Back onto the last blocked pixel: blocked at 47 but free at 46 ends at 47, so BlockedDown
  // still holds at rest.
  PosY += 1.0f;
  Action = 0;
  Timer = 0;
  PicNum = 0;
}

void TActor::HitGround() { Land(); }

void TActor::Jump() {
  Action = 2;
  AirMove();
}

bool TActor::IsNearEdge() {
  if ((Direction != 0 && Direction != 1) || !Map) return false;
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  // Looks one column ahead and one row below the feet: with 16-pixel tiles, (40, 31) facing right
  // tests cell (3, 2).
  const int cx = TruncToInt(std::floor(PosX / static_cast<float>(tw))) + (Direction == 1 ? 1 : -1);
  const int cy = TruncToInt(std::floor(PosY / static_cast<float>(th))) + 1;
  return Map->GetCollisionID(cx, cy) == 0;
}

bool TActor::IsOverPole() {
  if (!Map) return false;
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  const int cx = TruncToInt(std::floor(PosX / static_cast<float>(tw)));
  const int cy = TruncToInt(std::floor((PosY - static_cast<float>(BlockY)) / static_cast<float>(th)));
  return Map->GetTileType(cx, cy) == TILETYPE_POLE;
}
