/*
 * Fills in the operations that the visible, physics and actor bases leave to concrete classes,
 * mostly with empty bodies, so that tests can create such objects directly. Each constructor sets
 * a fixed ClassID.
 */
#pragma once
// The smallest concrete objects of each base, for tests of the bases.
#include "world/actor.h"
#include "world/physics_object.h"
#include "world/visible_object.h"

class TTestVisible : public TVisibleObject {
 public:
  TTestVisible() { ClassID = 500; }
  // Only stores the map, resource manager and list, so null is accepted for any argument.
  void Init(TLevelMap* map, TNoiseMaker*, TCamera*, TRessourceManager* resMan, TObjectList* list) override {
    Map = map;
    ResMan = resMan;
    ObjectList = list;
  }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void Update() override {}
  // Returns PicNum unchanged, so a test picks the picture by setting that field.
  int GetImageIndex() override { return PicNum; }
};

class TTestPhysics : public TPhysicsObject {
 public:
  TTestPhysics() { ClassID = 34; }
  void Init(TLevelMap* map, TNoiseMaker*, TCamera*, TRessourceManager* resMan, TObjectList* list) override {
    Map = map;
    ResMan = resMan;
    ObjectList = list;
  }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void Update() override {}
  int GetImageIndex() override { return PicNum; }
};

// Overrides neither Init nor Update, so both run the inherited code.
class TTestActor : public TActor {
 public:
  TTestActor() { ClassID = 3; }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void PlaySnd(const TSoundPtr&) override {}
  void CollideWith(TPhysicsObject&) override {}
  void Hurt(int) override {}
};
