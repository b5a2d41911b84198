#pragma once
// The stars that circle over a stunned enemy for the rest of the level.
#include "world/objects/visible_object.h"

class TStunnedStars : public TVisibleObject {
 public:
  TStunnedStars();

  void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
            TObjectList* objectList) override;
  void LoadSounds() override;
  void LoadSprites() override;
  // Each of the three frames for ten frames, repeating; the stars never move.
  void Update() override;
  int GetImageIndex() override;
};
