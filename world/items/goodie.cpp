/*
 * Gives collectable items their common behaviour, while derived kinds supply the class number,
 * picture size and file names. Init must come before the loaders, which do nothing while ResMan is
 * null, and before PickUp, which passes the same pointers on to the rising sprite.
 */
#include "world/items/goodie.h"

#include <memory>
#include <string>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "world/effects/pick_up_sprite.h"
#include "world/objects/object_list.h"

TGoodie::TGoodie(int32_t classID, uint8_t picW, uint8_t picH) {
  ClassID = classID;
  PicW = picW;
  PicH = picH;
  // A 16 x 16 picture gives BlockX 8 and BlockY 16.
  BlockX = picW / 2;
  BlockY = picH;
}

void TGoodie::Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
                   TObjectList* objectList) {
  Map = map;
  Snd = snd;
  Cam = cam;
  ResMan = resMan;
  ObjectList = objectList;
}

void TGoodie::Update() {
  RiseAction(60);
  PicNum = Timer >= 30 ? 1 : 0;
}

void TGoodie::Free() {
  TPhysicsObject::Free();
  // PlaySnd tests Snd, so a call after this is silent.
  Snd = nullptr;
  Cam = nullptr;
}

int TGoodie::GetImageIndex() { return PicNum; }

void TGoodie::PlaySnd(const TSoundPtr& sound) {
  if (Snd) Snd->BonusSnd(sound, 0);
}

void TGoodie::PickUp() {
  auto sprite = std::make_shared<TPickUpSprite>();
  sprite->Init(Map, Snd, Cam, ResMan, ObjectList);
  sprite->LoadSprites();
  sprite->SetType(ClassID, X, Y);
  if (ObjectList) ObjectList->Add(sprite);
  PlaySnd(PickUpSound);
  // Comes last: the steps above still read this item's fields.
  KillSelf();
}

void TGoodie::LoadStrip(const char* name) {
  if (ResMan) Pic = ResMan->GetAnimImage(std::string("Data/Graphics/Actors/") + name, PicW, PicH, 0, 2);
}

void TGoodie::LoadPickUpSound(const char* name) {
  if (ResMan) PickUpSound = ResMan->GetSound(std::string("Data/Sounds/") + name, 0);
}
