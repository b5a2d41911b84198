/*
 * Loops a three-frame animation at a fixed place. Nothing here calls KillSelf, so the stars'
 * lifetime is decided elsewhere.
 */
#include "world/effects/stunned_stars.h"

#include "engine/media/resources.h"

TStunnedStars::TStunnedStars() {
  ClassID = 503;
  PicW = 24;
  PicH = 13;
  IsForeGround = 1;
}

void TStunnedStars::Init(TLevelMap*, TNoiseMaker*, TCamera*, TRessourceManager* resMan, TObjectList* objectList) {
  ResMan = resMan;
  ObjectList = objectList;
}

void TStunnedStars::LoadSounds() {}

void TStunnedStars::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/stars.png", 24, 13, 0, 3);
}

void TStunnedStars::Update() {
  RiseAction(30);
  PicNum = Timer / 10;
}

int TStunnedStars::GetImageIndex() { return PicNum; }
