#pragma once
// The hero on the world map (class 1): walks in eight directions without
// gravity, slides along walls, and enters the level whose entrance it stands
// on when jump (a fresh press), pogo or fire is pressed.
#include "world/objects/player.h"

class TMapZolt : public TPlayer {
 public:
  TMapZolt();

  void LoadSounds() override;
  void LoadSprites() override;
  // Row of the sheet by Direction, then the frame within it.
  int GetImageIndex() override;
  void CollideWith(TPhysicsObject& other) override;
  void Hurt(int amount) override;
  void Stand() override;
  // The move of one frame, one pixel per axis and step, then out of walls.
  void Walk() override;
  bool IsDead() override;
  int ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) override;
};

// The sheet row of a world-map Direction (0 to 7); -1 for any other value.
int MapZoltRow(int direction);
