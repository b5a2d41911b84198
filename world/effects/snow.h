#pragma once
// The snow of the Christmas mode: a maker that adds one flake per frame above
// the view, and the flakes that fall and drift until they pass the level's
// bottom border. Neither has a class number nor a record: snow is never saved.
#include <cstdint>

#include "world/objects/level_object.h"
#include "world/objects/visible_object.h"

class TSnowMaker : public TLevelObject {
 public:
  void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
            TObjectList* objectList) override;
  void LoadSounds() override;
  void LoadSprites() override;
  // One new flake in a band up to 50 pixels above the view, one view width to
  // either side of it.
  void Update() override;
  void Free() override;
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;

  TCamera* Cam = nullptr;
  TRessourceManager* ResMan = nullptr;
};

class TSnowFlake : public TVisibleObject {
 public:
  TSnowFlake();

  // Also sets MaxY from the map's height.
  void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
            TObjectList* objectList) override;
  void LoadSounds() override;
  void LoadSprites() override;
  // One pixel down, a random drift, gone below MaxY.
  void Update() override;
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;
  int GetImageIndex() override;

  int32_t MaxY = 0;
};
