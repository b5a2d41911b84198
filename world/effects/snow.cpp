/*
 * Keeps flakes falling around the view. Each update of the maker creates one flake, initialises
 * it, gives it a random start, loads its picture and hands it to the object list. From there the
 * flake moves by itself and calls KillSelf once Y exceeds the MaxY that its Init worked out.
 */
#include "world/effects/snow.h"

#include <memory>

#include "engine/media/resources.h"
#include "engine/startup/config.h"
#include "platform/system.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/objects/object_list.h"
#include "world/objects/trunc_to_int.h"

void TSnowMaker::Init(TLevelMap* map, TNoiseMaker*, TCamera* cam, TRessourceManager* resMan,
                      TObjectList* objectList) {
  Map = map;
  Cam = cam;
  ResMan = resMan;
  ObjectList = objectList;
}

void TSnowMaker::LoadSounds() {}
void TSnowMaker::LoadSprites() {}

void TSnowMaker::Update() {
  if (!Cam || !ObjectList) return;
  auto flake = std::make_shared<TSnowFlake>();
  // Has to precede LoadSprites, which loads nothing without ResMan. It also sets MaxY; left at 0,
  // that would end the flake as soon as Y became positive.
  flake->Init(Map, nullptr, Cam, ResMan, ObjectList);
  // The shared generator: snow is cosmetic and may differ between replays.
  const double w = Cam->ScreenWidth;
  // The band is three view widths across: with Cam->X = 100 and a width of 320 it runs from -220
  // to 740.
  flake->X = TruncToInt(static_cast<float>(RandomReal(Cam->X - w, Cam->X + 2 * w)));
  flake->Y = TruncToInt(static_cast<float>(Cam->Y - RandomReal(0, 50)));
  flake->LoadSprites();
  ObjectList->Add(flake);
}

void TSnowMaker::Free() {
  TLevelObject::Free();
  // With Cam cleared, a later Update returns at its first test and adds no more flakes.
  Cam = nullptr;
  ResMan = nullptr;
}

void TSnowMaker::ReadState(const TStreamPtr&) {}
void TSnowMaker::WriteState(const TStreamPtr&) {}

TSnowFlake::TSnowFlake() {
  PicW = 3;
  PicH = 3;
  IsForeGround = 1;
}

void TSnowFlake::Init(TLevelMap* map, TNoiseMaker*, TCamera*, TRessourceManager* resMan,
                      TObjectList* objectList) {
  Map = map;
  ResMan = resMan;
  ObjectList = objectList;
  // Two rows are left off the height: 20 rows of 16 pixels give MaxY = 18 * 16 + 3 = 291. Without
  // a map only the flake's own height, 3, remains.
  const int64_t rows = map ? int64_t{map->MapHeight} - 2 : 0;
  MaxY = static_cast<int32_t>(rows * GlobalConsts.TILE_HEIGHT + PicH);
}

void TSnowFlake::LoadSounds() {}

void TSnowFlake::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/white.png", 3, 3, 0, 1);
}

void TSnowFlake::Update() {
  ++Y;
  X = TruncToInt(static_cast<float>(X + RandomReal(-1, 1)));
  if (Y > MaxY) KillSelf();
}

void TSnowFlake::ReadState(const TStreamPtr&) {}
void TSnowFlake::WriteState(const TStreamPtr&) {}

int TSnowFlake::GetImageIndex() { return PicNum; }
