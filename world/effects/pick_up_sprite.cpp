/*
 * Shows short-lived pictures that count Timer up in Update and end themselves with KillSelf. The
 * rising picture gets its frame once, from SetType through PickUpFrame. The splash inherits Init
 * and the drawing index but derives its frame from Timer, so its SetType ignores the type.
 */
#include "world/effects/pick_up_sprite.h"

#include "engine/media/resources.h"
#include "world/objects/trunc_to_int.h"

int32_t PickUpFrame(int32_t type) {
  if (type == 30) return 8;               // ammunition
  if (type == 31 || type == 39) return 6;  // an extra life
  // Six types map in order onto frames 0 to 5; type 35, for example, gives frame 3.
  if (type >= 32 && type <= 37) return type - 32;  // 100 to 5000 points
  if (type == 38) return 7;                // the extra life the drops gave
  if (type >= 50 && type <= 53) return 9;  // a key gem
  return -1;
}

TPickUpSprite::TPickUpSprite() {
  ClassID = 500;
  PicW = 24;
  PicH = 12;
  IsForeGround = 1;
}

void TPickUpSprite::Init(TLevelMap*, TNoiseMaker*, TCamera*, TRessourceManager* resMan, TObjectList* objectList) {
  ResMan = resMan;
  ObjectList = objectList;
}

void TPickUpSprite::LoadSounds() {}

void TPickUpSprite::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/goodies_pickupImages.png", 24, 16, 0, 10);
}

void TPickUpSprite::Update() {
  RiseAction(255);
  // A record's timer may hold off the end for two billion frames.
  if (Y > -kFarthestPixel) --Y;
  if (Timer > 30) KillSelf();
}

int TPickUpSprite::GetImageIndex() { return PicNum; }

void TPickUpSprite::SetType(int32_t type, int32_t x, int32_t y) {
  X = x;
  Y = y;
  const int32_t frame = PickUpFrame(type);
  // A type without a frame leaves PicNum as it was, so the -1 never becomes an image index.
  if (frame >= 0) PicNum = frame;
}

TPickUpSplash::TPickUpSplash() {
  ClassID = 501;
  PicW = 16;
  PicH = 8;
}

void TPickUpSplash::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/goodies_pickup_splash.png", 16, 16, 0, 3);
}

void TPickUpSplash::Update() {
  // Taken before Timer rises: the update that brings Timer to 30 and ends the splash still shows
  // 29 / 10 = 2, not 3.
  PicNum = Timer / 10;
  RiseAction(255);
  if (Timer >= 30) KillSelf();
}

void TPickUpSplash::SetType(int32_t, int32_t x, int32_t y) {
  X = x;
  Y = y;
}
