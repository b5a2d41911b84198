/*
 * Animates a flag and toggles the tile it is placed on. Init has to supply the map before FlyTo,
 * or the flag moves without changing a tile. FlyTo toggles rather than sets, so a second call for
 * the same spot toggles that tile again.
 */
#include "world/effects/flag.h"

#include "engine/media/resources.h"
#include "engine/startup/config.h"
#include "world/level/level_map.h"

TFlag::TFlag() {
  ClassID = 502;
  PicW = 32;
  PicH = 40;
}

void TFlag::Init(TLevelMap* map, TNoiseMaker*, TCamera*, TRessourceManager* resMan, TObjectList*) {
  Map = map;
  ResMan = resMan;
}

void TFlag::LoadSounds() {}

void TFlag::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/flag.png", 32, 40, 0, 11);
}

void TFlag::Update() {
  RiseAction(32);
  PicNum = Timer / 8 + 7;
}

int TFlag::GetImageIndex() { return PicNum; }

void TFlag::FlyTo(int32_t x, int32_t y) {
  X = x;
  Y = y;
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  if (Map && tw > 0 && th > 0)
    Map->ToggleTile(static_cast<int32_t>((int64_t{X} - PicW / 2) / tw), Y / th);
}
