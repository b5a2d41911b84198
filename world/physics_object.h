#pragma once
// A visible object with an exact position, a velocity and a collision box
// that is tested against the level's tiles.
#include <cstdint>
#include <cstdlib>

#include "world/visible_object.h"

class TPhysicsObject : public TVisibleObject {
 public:
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;
  // The integer parts of PosX, PosY; both also set X, Y from them.
  int GetPosX() override;
  int GetPosY() override;

  // Exact position from X, Y and the physics constants; once after placing.
  virtual void Prep();
  // The tile tests: is the head point, the feet point, the column left or
  // right of the box solid? Each first sets X, Y from PosX, PosY.
  virtual bool BlockedUp(bool ignoreOneWay);
  virtual bool BlockedDown(bool ignoreOneWay);
  virtual bool BlockedLeft();
  virtual bool BlockedRight();

  // Box: columns X - BlockX + 1 .. X + BlockX, rows Y - BlockY + 1 .. Y.
  uint8_t BlockX = 0;
  uint8_t BlockY = 0;
  float Gravity = 0;
  float CW = 0;
  float VelX = 0;  // pixels per frame, positive right and down
  float VelY = 0;
  float PosX = 0;
  float PosY = 0;

 protected:
  void SyncPosition();
  // The collision type of a cell of Map; 0 outside it or without a map.
  int CellCollision(int cx, int cy) const;
};

// Do the boxes of a and b overlap, on their integer positions? Inline: the
// collision pass asks it for every pair of a level's objects each frame.
inline bool ObjectsOverlap(const TPhysicsObject& a, const TPhysicsObject& b) {
  // 64-bit: positions may lie anywhere in the int range.
  const int64_t dx = std::llabs(int64_t{a.X} - b.X);
  const int64_t ca = int64_t{a.Y} - a.BlockY / 2;
  const int64_t cb = int64_t{b.Y} - b.BlockY / 2;
  return dx < a.BlockX + b.BlockX && std::llabs(ca - cb) < (a.BlockY + b.BlockY) / 2;
}
