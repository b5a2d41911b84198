// Walking, falling and landing against the tiles. All in 32-bit floats: demos
// replay only if every build computes the same positions.
#include <algorithm>
#include <cmath>

#include "engine/startup/config.h"
#include "world/level/level_map.h"
#include "world/objects/actor.h"
#include "world/objects/movement_warning.h"
#include "world/objects/tile_collision.h"
#include "world/objects/trunc_to_int.h"

namespace {

float Distance(float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void TActor::PlaceOnGround() {
  SyncPosition();
  const float oldY = PosY;
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  const TCellPixel p = PixelToCell(X, Y, tw, th);
  const int g = p.G;
  int cy = p.CY;
  // A bottom row in an empty cell looks for the floor in the nearer neighbour;
  // 8 is half of the default tile height whatever the tile size.
  if (CellCollision(p.CX, cy) == 0) cy += p.H < 8 ? -1 : 1;
  const float top = static_cast<float>(cy) * static_cast<float>(th);
  const float half = (static_cast<float>(cy) + 0.5f) * static_cast<float>(th);
  const float rising = static_cast<float>((tw - 1 - g) / 2);
  float y = PosY;
  switch (CellCollision(p.CX, cy)) {
    case 1: case 8: case 15: y = top - 1.0f; break;
    case 2: case 16: y = top - 1.0f + static_cast<float>(g / 2); break;
    case 3: case 17: y = half - 1.0f + static_cast<float>(g / 2); break;
    case 4: case 18: y = half - 1.0f + rising; break;
    case 5: case 19: y = top - 1.0f + rising; break;
    case 6: case 20: y = top - 1.0f + static_cast<float>(g); break;
    case 7: case 21: y = (static_cast<float>(cy) + 1.0f) * static_cast<float>(th) - 2.0f - static_cast<float>(g); break;
    default: break;
  }
  PosY = y;
  if (std::fabs(PosY - oldY) > static_cast<float>(th / 2)) PosY = oldY;
}

void TActor::PlaceOnGround1() {
  while (BlockedDown(false)) PosY -= 1.0f;
  // Below the level no floor can come: stop there instead of falling forever.
  const int bottom = Map ? Map->MapHeight * GlobalConsts.TILE_HEIGHT : 0;
  while (!BlockedDown(false) && Y < bottom) PosY += 1.0f;
}

void TActor::GroundMove() {
  SyncPosition();
  const float startX = PosX, startY = PosY, startVelX = VelX;
  if (Direction == 1 || Direction == 0) {
    // The wall test that faces the walk; the candidates are found by moving
    // against the facing (a) and along it (b), b winning ties.
    const bool right = Direction == 1;
    auto blocked = [this, right] { return right ? BlockedRight() : BlockedLeft(); };
    if (blocked()) {
      const float m = PosX, back = right ? -1.0f : 1.0f;
      PosX = m;
      while (blocked()) PosX += back;
      PosX -= back;
      const float a = PosX;
      PosX = m;
      while (blocked()) PosX -= back;
      PosX += back;
      const float b = PosX;
      PosX = std::fabs(b - m) <= std::fabs(a - m) ? b : a;
      Stand();
    } else {
      PosX += VelX;
      PlaceOnGround();
    }
    if (!BlockedDown(false)) StartFalling();
  }
  CheckMovement(false, startX, startY, startVelX, 0.0f, std::sqrt(2.0f * startVelX * startVelX));
}

void TActor::AirMove() {
  if (VelX > 0) Direction = 1;
  else if (VelX < 0) Direction = 0;
  VelY = std::min(VelY + Gravity, GlobalConsts.PH_MAX_FALL_SPEED);
  // One sub-step per pixel along the faster axis; the count is a byte and at
  // least 1, so no speed divides by zero.
  const int n = std::max(TruncToInt(std::max(std::fabs(VelX), std::fabs(VelY)) + 1.0f) & 0xFF, 1);
  const float dx = VelX / static_cast<float>(n), dy = VelY / static_cast<float>(n);
  const float startX = PosX, startY = PosY, startVelX = VelX, startVelY = VelY;
  const bool facingLeft = Direction == 0;
  auto ahead = [this, facingLeft] { return facingLeft ? BlockedLeft() : BlockedRight(); };
  auto behind = [this, facingLeft] { return facingLeft ? BlockedRight() : BlockedLeft(); };
  const float away = facingLeft ? 1.0f : -1.0f;  // from the wall ahead
  // The floor and ceiling contacts; true ends the frame's movement.
  auto vertical = [this] {
    if (VelY < 0 && BlockedUp(false)) {
      PosY = std::trunc(PosY);
      while (BlockedUp(false)) PosY += 1.0f;
      PosY -= 1.0f;
      HitCeiling();
      return true;
    }
    if (VelY >= 0 && BlockedDown(false)) {
      PosY = std::trunc(PosY);
      while (BlockedDown(false)) PosY -= 1.0f;
      PosY += 1.0f;
      HitGround();
      return true;
    }
    return false;
  };
  for (int i = 0; i < n; ++i) {
    PosX += dx;
    if (ahead()) {
      PosX = std::trunc(PosX);
      VelX = 0;
      while (ahead()) PosX += away;
      PosX -= away;
    } else if (behind()) {
      while (behind()) PosX -= away;
      PosX += away;
    }
    if (vertical()) break;
    PosY += dy;
    if (vertical()) break;
  }
  CheckMovement(true, startX, startY, startVelX, startVelY,
                std::sqrt(startVelX * startVelX + startVelY * startVelY));
}

void TActor::FixAirBlocks() {
  // Candidates: out of the tiles upward and downward while a vertical test
  // holds, leftward and rightward while a side test holds; the nearest wins.
  const float startX = PosX, startY = PosY;
  auto stuckV = [this] { return BlockedUp(false) || BlockedDown(false); };
  auto stuckH = [this] { return BlockedLeft() || BlockedRight(); };
  float bestX = startX, bestY = startY, best = -1.0f;
  auto tryStep = [&](float sx, float sy, bool vertical) {
    PosX = startX;
    PosY = startY;
    while (vertical ? stuckV() : stuckH()) {
      PosX += sx;
      PosY += sy;
    }
    const float d = Distance(startX, startY, PosX, PosY);
    if (best < 0 || d < best) {
      best = d;
      bestX = PosX;
      bestY = PosY;
    }
  };
  tryStep(0.0f, -1.0f, true);
  tryStep(0.0f, 1.0f, true);
  tryStep(-1.0f, 0.0f, false);
  tryStep(1.0f, 0.0f, false);
  PosX = bestX;
  PosY = bestY;
  SyncPosition();
}

void TActor::Jump1() {
  // The whole horizontal speed at once, put back against a wall; then the
  // vertical speed one pixel at a time.
  PosX += VelX;
  if (VelX > 0 && BlockedRight()) {
    while (BlockedRight()) PosX -= 1.0f;
    PosX += 1.0f;
  } else if (VelX < 0 && BlockedLeft()) {
    while (BlockedLeft()) PosX += 1.0f;
    PosX -= 1.0f;
  }
  const int steps = TruncToInt(std::fabs(VelY));
  const float step = VelY < 0 ? -1.0f : 1.0f;
  for (int i = 0; i < steps; ++i) {
    if (step < 0 && BlockedUp(false)) {
      HitCeiling();
      return;
    }
    if (step > 0 && BlockedDown(false)) {
      Land();
      return;
    }
    PosY += step;
  }
}

void TActor::CheckMovement(bool air, float startX, float startY, float startVelX, float startVelY,
                           float allowed) {
  const float d = Distance(startX, startY, PosX, PosY);
  if (!(d - allowed > static_cast<float>(BlockX))) return;
  TMovementWarning w;
  w.Air = air;
  w.StartX = startX;
  w.StartY = startY;
  w.StartVelX = startVelX;
  w.StartVelY = startVelY;
  w.EndX = PosX;
  w.EndY = PosY;
  if (Map) {
    w.MapTitle = Map->Title;
    w.TileSet = Map->Tileset;
  }
  w.ClassID = ClassID;
  ReportBadMovement(w);
}
