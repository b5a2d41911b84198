#pragma once
// The hero double: a hero with its own small sheet that ignores the inputs,
// cannot be hurt, takes part in no contact and never dies. It still stands,
// falls and collects the tiles its box covers.
#include "world/hero/zolt.h"

class TQuillo : public TZolt {
 public:
  TQuillo();

  // Only the jump and fall sounds.
  void LoadSounds() override;
  // 16 frames: row 0 facing right, row 1 facing left.
  void LoadSprites() override;
  // A frame the hero's states choose beyond the sheet (placing a key gem)
  // shows the standing one instead.
  int GetImageIndex() override;
  void CollideWith(TPhysicsObject& other) override;
  void Hurt(int amount) override;
  bool IsDead() override;
  int ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) override;
  // Only the view moves; the picture stays.
  void LookUp() override;
  void LookDown() override;
  // Its sheet has no shrug and no book, and with no input it would never
  // close the book: left alone it just stands.
  void Shrug() override {}
  void ReadBook() override {}
};
