/*
 * Ages a motionless puddle by Timer, showing its second frame from 100 on, and then removes it.
 */
#include "world/enemies/slug_poo.h"

#include "engine/media/resources.h"

TSlugPoo::TSlugPoo() {
  ClassID = 301;
  PicW = 16;
  PicH = 7;
  BlockX = 6;
  BlockY = 6;
}

void TSlugPoo::Init(TLevelMap* map, TNoiseMaker* /*snd*/, TCamera* /*cam*/, TRessourceManager* resMan,
                    TObjectList* objectList) {
  Map = map;
  ResMan = resMan;
  ObjectList = objectList;
}

void TSlugPoo::LoadSounds() {}

void TSlugPoo::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage(kSheet, PicW, PicH, 0, 2);
}

void TSlugPoo::Update() {
  // The limit must let Timer reach exactly 150, or the test below would never remove the puddle.
  RiseAction(151);
  PicNum = Timer < 100 ? 0 : 1;
  if (Timer == 150) KillSelf();
}

int TSlugPoo::GetImageIndex() { return PicNum; }
