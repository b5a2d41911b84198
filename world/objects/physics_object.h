#pragma once
// A visible object with an exact position, a velocity and a collision box
// that is tested against the level's tiles.
#include <cstdint>
#include <cstdlib>

#include "world/objects/visible_object.h"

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

// Do two boxes overlap, each given by its bottom-centre point and its
// BlockX, BlockY? Inline: the collision pass asks it for every pair of a
// level's objects that stand near each other, each frame.
inline bool BoxesOverlap(int32_t ax, int32_t ay, uint8_t abx, uint8_t aby, int32_t bx, int32_t by, uint8_t bbx,
                         uint8_t bby) {
  // 64-bit: positions may lie anywhere in the int range.
  const int64_t dx = std::llabs(int64_t{ax} - bx);
  const int64_t ca = int64_t{ay} - aby / 2;
  const int64_t cb = int64_t{by} - bby / 2;
  return dx < abx + bbx && std::llabs(ca - cb) < (aby + bby) / 2;
}

// Do the boxes of a and b overlap, on their integer positions?
inline bool ObjectsOverlap(const TPhysicsObject& a, const TPhysicsObject& b) {
  return BoxesOverlap(a.X, a.Y, a.BlockX, a.BlockY, b.X, b.Y, b.BlockX, b.BlockY);
}
