// The hero's ledge, pole, looking and idle states.
#include <cmath>

#include "engine/startup/config.h"
#include "world/hero/zolt.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/objects/trunc_to_int.h"

void TZolt::CatchLedge() {
  const float tw = static_cast<float>(GlobalConsts.TILE_WIDTH);
  const float th = static_cast<float>(GlobalConsts.TILE_HEIGHT);
  const float reach = static_cast<float>(BlockX) + 2.0f;  // 2 pixels beyond the box
  int32_t c;
  // The key toward the side he faces must be held. With tiles 16 wide, x 37 reaches 46 in column
  // 2, and x 39 reaches 48 in column 3.
  if (Direction == 1 && (LastInput & 1)) c = TruncToInt((PosX + reach) / tw);
  else if (Direction == 0 && (LastInput & 2)) c = TruncToInt((PosX - reach) / tw);
  else return;
  // A rising hero passes the ledge; only a fall or the top of a jump catches it.
  if (!Map || VelY < 0) return;
  // A solid tile in the row above the feet with nothing on top of it.
  if (Map->GetCollisionID(c, TruncToInt(PosY / th - 1.0f)) != 1) return;
  if (Map->GetCollisionID(c, TruncToInt(PosY / th - 2.0f)) != 0) return;
  Action = ZOLT_LEDGE;
  Timer = 0;
  Do = 1;
  // Snaps to the last pixel row and the middle of the cell, because the climb moves by fixed
  // amounts. With tiles of 16, a hero at 37, 50 goes to 40, 63, and the climb's 32 up and 16
  // across end at 56, 31, standing on the ledge tile in row 2.
  PosY += (th - 1.0f) - std::fmod(PosY, th);
  PosX += static_cast<float>(GlobalConsts.TILE_WIDTH / 2) - std::fmod(PosX, tw);
}

void TZolt::Hangle() {
  switch (Do) {
    case 1:
      PicNum = 10;
      RiseAction(16);
      // Input is ignored until this point, since ActOnInput acts on a ledge only when Do is 2.
      if (Timer == 12) {
        Do = 2;
        Timer = 0;
      }
      break;
    case 2: PicNum = 10; break;
    case 3:
      PicNum = Timer < 8 ? 11 : (Timer < 16 ? 12 : (Timer < 24 ? 13 : 14));
      if (Timer == 24) PosY -= 32.0f;
      if (Timer == 32) {
        PosX += Direction == 1 ? 16.0f : -16.0f;
        // Called after the sideways move, because Stand tests the floor at the new place.
        Stand();
        if (Cam)
          Cam->ScrollToY(TruncToInt(PosY - static_cast<float>(Cam->ScreenHeight / 2) - static_cast<float>(BlockY)));
        Do = 0;
      }
      RiseAction(33);
      break;
    default: break;
  }
}

void TZolt::ClimbPole() {
  Action = ZOLT_POLE;
  const int32_t y0 = TruncToInt(PosY);
  if (VelY < 0) {
    // Up to the top of the pole or a ceiling.
    if (!BlockedUp(false) && IsOverPole()) {
      RiseAction(30);
      PicNum = 3 * Anims + 5 + Timer / 10;
      PosY += VelY;
    }
  } else if (VelY > 0) {
    RiseAction(20);
    // Both directions share four frames; facing left starts three later, so Timer 0 shows 83 and
    // Timer 5 shows 80.
    PicNum = Direction == 0 ? 4 * Anims + (Timer / 5 + 3) % 4 : 4 * Anims + Timer / 5;
    if (!BlockedDown(true)) PosY += VelY;  // through one-way platforms
    // Tested after the move, and landing comes before running out of pole.
    if (BlockedDown(true)) Land();
    else if (!IsOverPole()) StartFalling();
  } else {
    PicNum = 3 * Anims + 5;
    Timer = 0;
  }
  VelY = 0;  // moves only while the input is held
  const int32_t y = TruncToInt(PosY);
  if (y != y0 && Cam) Cam->SetCamY(Cam->Y + y - y0, true);
  if (Shoot == SHOOT_FORWARD) PicNum = 3 * Anims + 10;
  else if (Shoot == SHOOT_UP) PicNum = 3 * Anims + 8;
  else if (Shoot == SHOOT_DOWN) PicNum = 3 * Anims + 9;
}

void TZolt::LookUp() {
  // While the upward shot's pose lasts, the view stays still.
  if (Shoot == SHOOT_UP) {
    PicNum = 16;
    return;
  }
  PicNum = 2 * Anims;
  if (Cam) Cam->SetCamY(Cam->Y - 1, true);
}

void TZolt::LookDown() {
  // A short press does not move the view. From 10 on Timer is no longer raised, so the view moves
  // on each call.
  if (Timer < 10) {
    PicNum = 2 * Anims + 14;
    RiseAction(20);
    return;
  }
  PicNum = 2 * Anims + 15;
  if (Cam) Cam->SetCamY(Cam->Y + 1, true);
}

void TZolt::Shrug() {
  if (Action != ZOLT_SHRUG) {
    Action = ZOLT_SHRUG;
    Timer = 0;
  }
  RiseAction(900);
  if (Timer < 60) {
    PicNum = 2 * Anims + 2;
  } else if (Timer < 80) {
    PicNum = 2 * Anims + 1;
  } else if (Timer < 150) {
    PicNum = 2 * Anims + 2;
  } else if (Timer < 200) {
    PicNum = 2 * Anims + 3;
  } else {
    PicNum = 0;
    Action = ZOLT_STAND;
    Timer = 650;  // the idle count goes on past the shrug window
  }
}

void TZolt::ReadBook() {
  if (Action != ZOLT_READ) {
    Action = ZOLT_READ;
    Do = 1;
    Timer = 0;
  }
  if (Do == 0) {
    Do = 1;
    Timer = 0;
  }
  RiseAction(120);
  switch (Do) {
    case 1:
      if (Timer < 20) {
        PicNum = 2 * Anims + 4 + Timer / 5;
      } else {
        Do = 2;
        Timer = 0;
      }
      break;
    // This step has no way out of its own; ActOnInput sets Do to 3 on any input.
    case 2: PicNum = 2 * Anims + (Timer < 100 ? 8 : (Timer < 110 ? 9 : 10)); break;
    case 3:
      if (Timer < 10) {
        PicNum = 2 * Anims + 11 + Timer / 5;
      } else {
        // Starts the idle count over, so the shrug comes before the next book.
        Timer = 0;
        Action = ZOLT_STAND;
        Do = 0;
        PicNum = 0;
      }
      break;
    default: break;
  }
}
