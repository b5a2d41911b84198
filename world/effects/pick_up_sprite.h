#pragma once
// The small picture that rises from a collected item, and the splash of a
// collected drop, which stays where it is.
#include <cstdint>

#include "world/objects/visible_object.h"

class TPickUpSprite : public TVisibleObject {
 public:
  TPickUpSprite();

  void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
            TObjectList* objectList) override;
  void LoadSounds() override;
  void LoadSprites() override;
  // Rises one pixel a frame and is gone after 30 frames.
  void Update() override;
  int GetImageIndex() override;
  // Places the picture at (x, y) and picks its frame by the class number of
  // the collected item (or the number a collected tile stands for).
  virtual void SetType(int32_t type, int32_t x, int32_t y);
};

class TPickUpSplash : public TPickUpSprite {
 public:
  TPickUpSplash();

  void LoadSprites() override;
  // Frames 0, 1, 2 for ten frames each, then gone; it does not move.
  void Update() override;
  // Only places it: a splash has one look.
  void SetType(int32_t type, int32_t x, int32_t y) override;
};

// The pick-up strip's frame for an item type; -1 for a type it has none for.
int32_t PickUpFrame(int32_t type);
