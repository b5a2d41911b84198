#pragma once
// The wubblets: harmless walkers that push the hero aside and never walk off
// a ledge. Green (class 13), red (10), yellow (11) and blue (12) differ only
// in their picture.
#include "world/objects/ai_actor.h"

class TWubblet : public TAIActor {
 public:
  TWubblet();

  void LoadSounds() override;
  void LoadSprites() override;
  // Action 1 walks, 0 stands, 2 falls, 6 is stunned; an actor that fell out
  // of the bottom of the level removes itself.
  void Update() override;
  // Pushes the hero away from its side.
  void CollideWith(TPhysicsObject& other) override;
  void Hurt(int amount) override;
  void StartFalling() override;
  void Walk() override;
  // Drops onto the ground below at once, then walks and turns at walls.
  void Act() override;
  void Die() override;

 protected:
  void LoadSheet(const char* name);
};

class TRedWubblet : public TWubblet {
 public:
  TRedWubblet() { ClassID = 10; }
  void LoadSprites() override;
};

class TYellowWubblet : public TWubblet {
 public:
  TYellowWubblet() { ClassID = 11; }
  void LoadSprites() override;
};

class TBlueWubblet : public TWubblet {
 public:
  TBlueWubblet() { ClassID = 12; }
  void LoadSprites() override;
};
