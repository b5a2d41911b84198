#pragma once
// The smallest concrete objects of each base, for tests of the bases.
#include "world/objects/actor.h"
#include "world/objects/physics_object.h"
#include "world/objects/visible_object.h"

// Gives a visible base the operations every concrete class must have.
template <class Base>
class TTestObject : public Base {
 public:
  explicit TTestObject(int classID) { this->ClassID = classID; }
  void Init(TLevelMap* map, TNoiseMaker*, TCamera*, TRessourceManager* resMan, TObjectList* list) override {
    this->Map = map;
    this->ResMan = resMan;
    this->ObjectList = list;
  }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void Update() override {}
  int GetImageIndex() override { return this->PicNum; }
};

class TTestVisible : public TTestObject<TVisibleObject> {
 public:
  TTestVisible() : TTestObject(500) {}
};

class TTestPhysics : public TTestObject<TPhysicsObject> {
 public:
  TTestPhysics() : TTestObject(34) {}
};

class TTestActor : public TActor {
 public:
  TTestActor() { ClassID = 3; }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void PlaySnd(const TSoundPtr&) override {}
  void CollideWith(TPhysicsObject&) override {}
  void Hurt(int) override {}
};
