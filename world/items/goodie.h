#pragma once
// A collectable item: stands still, blinks between its two frames, and when
// the hero touches it leaves a rising picture, plays its sound and goes. What
// the hero gets is the hero's business; the item only vanishes.
#include <cstdint>

#include "platform/sound.h"
#include "world/objects/physics_object.h"

class TGoodie : public TPhysicsObject {
 public:
  void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
            TObjectList* objectList) override;
  // Frame 0 for 30 frames, frame 1 for 30, repeating.
  void Update() override;
  void Free() override;
  int GetImageIndex() override;
  // The bonus channel at the lowest priority.
  virtual void PlaySnd(const TSoundPtr& sound);
  // The rising picture, the sound, then the item leaves its list.
  virtual void PickUp();

  TNoiseMaker* Snd = nullptr;
  TCamera* Cam = nullptr;
  TSoundPtr PickUpSound;

 protected:
  TGoodie(int32_t classID, uint8_t picW, uint8_t picH);
  // The item's two-frame strip "Data/Graphics/Actors/" + name, of PicW x PicH.
  void LoadStrip(const char* name);
  // "Data/Sounds/" + name.
  void LoadPickUpSound(const char* name);
};
