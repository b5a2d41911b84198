#pragma once
// The slug's poison puddle (class 301): lies still for 150 frames, fresh and
// then drying, and removes itself. Not an actor: shots pass through it, and
// the hero's contacts decide what touching it does.
#include "world/objects/physics_object.h"

class TSlugPoo : public TPhysicsObject {
 public:
  static constexpr const char* kSheet = "Data/Graphics/Actors/slug_poo.png";

  TSlugPoo();

  void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
            TObjectList* objectList) override;
  void LoadSounds() override;
  void LoadSprites() override;
  void Update() override;
  int GetImageIndex() override;
};
