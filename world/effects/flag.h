#pragma once
// The flag over a finished level on the world map. Placing it swaps the tile
// under it for its toggle partner, which is how the map shows the level done.
#include <cstdint>

#include "world/objects/visible_object.h"

class TFlag : public TVisibleObject {
 public:
  TFlag();

  void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
            TObjectList* objectList) override;
  void LoadSounds() override;
  void LoadSprites() override;
  // Waves through frames 7 to 10, eight frames each.
  void Update() override;
  int GetImageIndex() override;
  // Puts the flag at (x, y) at once and toggles the tile under it.
  virtual void FlyTo(int32_t x, int32_t y);
};
