/*
 * Moves the world-map hero and starts levels from it. ActOnInput turns the keys into a velocity
 * and an Action, Walk turns that velocity into a facing, a position and a walking frame, and
 * GetImageIndex combines facing and frame into a sheet cell. Entering a level is only queued as a
 * text command for the game state.
 */
#include "world/map_hero/map_zolt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/media/resources.h"
#include "engine/startup/config.h"
#include "world/level/info.h"
#include "world/level/level_map.h"
#include "world/objects/trunc_to_int.h"
#include "world/state/game_state.h"

namespace {

// Directions: 1 right, 0 left, 2 up, 3 down, 7 down-right, 6 down-left,
// 4 up-left, 5 up-right. Indexed by the signs of VelX and VelY plus one.
constexpr int kDirectionBySigns[3][3] = {
    {4, 0, 6},   // left: up, level, down
    {2, -1, 3},  // no horizontal move
    {5, 1, 7},   // right
};

// Sheet rows by Direction.
constexpr int kRowByDirection[8] = {1, 0, 2, 3, 6, 7, 5, 4};

int Sign(float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

int MapZoltRow(int direction) { return direction >= 0 && direction < 8 ? kRowByDirection[direction] : -1; }

TMapZolt::TMapZolt() {
  Anims = 3;
  PicW = 16;
  PicH = 16;
  BlockX = 8;
  BlockY = 16;
  ClassID = 1;
  CamMinScrollY = 90;
}

void TMapZolt::LoadSounds() {}

void TMapZolt::LoadSprites() {
  if (ResMan) Pic = ResMan->GetAnimImage("Data/Graphics/Actors/MapZolt.png", PicW, PicH, 0, Anims * 9);
}

int TMapZolt::GetImageIndex() {
  SyncPosition();  // drawing reads X, Y
  const int row = MapZoltRow(Direction);
  if (row < 0) return 0;
  // Direction 7 is row 4, so with 3 frames a row and PicNum 2 the cell is 4 * 3 + 2 = 14.
  return static_cast<int32_t>(static_cast<int64_t>(row) * Anims + PicNum);
}

void TMapZolt::CollideWith(TPhysicsObject& /*other*/) {}

void TMapZolt::Hurt(int /*amount*/) {}

void TMapZolt::Stand() {
  Action = 0;
  PicNum = 0;
}

void TMapZolt::Walk() {
  const int sx = Sign(VelX), sy = Sign(VelY);
  // Without any velocity the old Direction stays, so the table's -1 is never stored.
  if (sx != 0 || sy != 0) Direction = kDirectionBySigns[sx + 1][sy + 1];

  const float ax = std::fabs(VelX), ay = std::fabs(VelY);
  const int n = TruncToInt(std::max(ax, ay));
  // VelX 2 moves at i = 0 and 1 but not at i = 2, two pixels in all. Walls are tested before each
  // pixel and for each axis alone, so a blocked axis leaves the other free to slide.
  for (int i = 0; i <= n; ++i) {
    if (((VelX < 0 && !BlockedLeft()) || (VelX > 0 && !BlockedRight())) && static_cast<float>(i) < ax)
      PosX += static_cast<float>(sx);
    if (((VelY < 0 && !BlockedUp(false)) || (VelY > 0 && !BlockedDown(false))) && static_cast<float>(i) < ay)
      PosY += static_cast<float>(sy);
  }

  // Out of the walls, each loop stepping back onto the last blocked position.
  if (BlockedUp(false)) {
    while (BlockedUp(false)) PosY += 1.0f;
    PosY -= 1.0f;
  }
  if (BlockedDown(false)) {
    while (BlockedDown(false)) PosY -= 1.0f;
    PosY += 1.0f;
  }
  if (BlockedLeft()) {
    while (BlockedLeft()) PosX += 1.0f;
    PosX -= 1.0f;
  }
  if (BlockedRight()) {
    while (BlockedRight()) PosX -= 1.0f;
    PosX += 1.0f;
  }

  RiseAction(16);
  // The 16-step timer shows frames 1, 0, 2, 0, with the standing pose between the two strides.
  PicNum = Timer < 4 ? 1 : Timer < 8 ? 0 : Timer < 12 ? 2 : 0;
}

bool TMapZolt::IsDead() { return false; }

int TMapZolt::ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) {
  if (right || left || up || down) {
    VelX = 0;
    VelY = 0;
    // Opposite keys add up to 0, yet the hero still counts as walking.
    if (right) VelX += 2.0f;
    if (left) VelX -= 2.0f;
    if (up) VelY -= 2.0f;
    if (down) VelY += 2.0f;
    if (Action != 1) {
      Action = 1;
      Timer = 0;
    }
  } else if (Action != 0) {
    Action = 0;
    Timer = 0;
  }

  // A held jump key triggers once, but pogo and fire trigger in each frame they are down.
  if ((jump && !JumpKeyWasDown) || pogo || fire) {
    const int32_t tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
    const int32_t x = GetPosX(), y = GetPosY();
    // Pixels become a cell by division, hence the check for a zero tile size; 0 stands for no
    // info.
    const int32_t v = Map && tw > 0 && th > 0 ? Map->GetInfo(x / tw, y / th) : 0;
    if (IsLevelLink(v) && LinkKind(v) == LINK_ENTRANCE && GameState && GameState->ActionQueue)
      GameState->ActionQueue->Insert("ENTER " + std::to_string(LinkLevel(v)));
  }
  // Must come after the test above, which needs the key state of the previous call.
  JumpKeyWasDown = jump ? 1 : 0;
  return 0;
}
