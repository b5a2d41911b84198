// The hero against the world: contacts, tile pick-ups, switches, key-gem
// sockets, doors, pushes, kicks and death.
#include <cstddef>
#include <memory>

#include "engine/startup/config.h"
#include "engine/startup/log.h"
#include "platform/system.h"
#include "world/effects/pick_up_sprite.h"
#include "world/hero/zolt.h"
#include "world/items/goodie.h"
#include "world/level/camera.h"
#include "world/level/info.h"
#include "world/level/level_map.h"
#include "world/level/tile_set.h"
#include "world/objects/object_list.h"
#include "world/objects/trunc_to_int.h"
#include "world/state/game_state.h"

namespace {

const char* const kNoSwitchTarget = "WARNUNG: Schalter ohne Koordinaten";
const char* const kNoSocketTarget = "WARNUNG: Gem Socket ohne Koordinaten";
const char* const kNoDoorTarget = "WARNUNG: Teleporter ohne Koordinaten";

// Indexed by item classes 32 to 37 and by the six point tile types, so its length must fit both
// ranges.
constexpr int32_t kPoints[] = {100, 200, 500, 1000, 2000, 5000};

// Unlike the test used for jumping, this one includes ZOLT_READ, so a hero with a book can be
// pushed and kicked.
bool OnGround(int32_t action) {
  return action == ZOLT_STAND || action == ZOLT_WALK || action == ZOLT_LOOKUP || action == ZOLT_LOOKDOWN ||
         action == ZOLT_SHRUG || action == ZOLT_READ;
}

// Cell 2 with a size of 16 gives 2.5 * 16 = 40.
int32_t CellCentre(int32_t cell, int size) {
  return TruncToInt((static_cast<float>(cell) + 0.5f) * static_cast<float>(size));
}

}  // namespace

void TZolt::CollideWith(TPhysicsObject& other) {
  const int32_t id = other.ClassID;
  if (id == 4 || id == 7) {  // grumpcap, slug
    auto* enemy = dynamic_cast<TActor*>(&other);
    // An enemy in Action 6 does no harm, and a hero already dying does not start the throw again.
    if (enemy && enemy->Action != 6 && Action != ZOLT_DYING) Hurt(1);
    return;
  }
  if (id == 301) {  // a slug's dropping
    Hurt(1);
    return;
  }
  auto* item = dynamic_cast<TGoodie*>(&other);
  if (!item) return;
  const bool known = id == 30 || id == 31 || id == 39 || (id >= 32 && id <= 37) || (id >= 50 && id <= 53);
  if (!known) return;
  // Comes before the GameState test, so the item reacts even when there is nothing to credit.
  item->PickUp();
  if (!GameState) return;
  // The class number selects the reward: 33 reads kPoints[1] and adds 200, 52 sets key 2.
  if (id == 30) GameState->AddAmmo(8);
  else if (id == 31 || id == 39) GameState->AddLife(1);
  else if (id >= 32 && id <= 37) GameState->AddScore(kPoints[id - 32]);
  else GameState->SetKeyState(id - 50, true);
}

void TZolt::CheckBonusItems() {
  if (!Map) return;
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  SyncPosition();
  // The box as it is now: a throw started in the middle goes on from here.
  const int32_t cx0 = static_cast<int32_t>((int64_t{X} - BlockX) / tw);
  // The box can span two columns: with tiles 16 wide and BlockX 7, x 40 covers only column 2,
  // while x 44 reaches from 37 to 51, columns 2 and 3. The sums use 64 bits so that they cannot
  // overflow.
  const int32_t cx1 = static_cast<int32_t>((int64_t{X} + BlockX) / tw);
  const int32_t cy0 = static_cast<int32_t>((int64_t{Y} - BlockY) / th);
  const int32_t cy1 = Y / th;
  auto clear = [this](int32_t cx, int32_t cy) {
    // Zero takes the tile off the map, so it is not collected again in the next frame.
    Map->LevelMap[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] = 0;
  };
  for (int32_t cx = cx0; cx <= cx1; ++cx) {
    for (int32_t cy = cy0; cy <= cy1; ++cy) {
      // Read afresh for each cell, because Hurt can run a nested Update that clears tiles this
      // loop has yet to visit.
      const int t = Map->GetTileType(cx, cy);
      if (t == TILETYPE_DEADLY) {
        Hurt(1);
      } else if (t == TILETYPE_AMMO) {
        if (GameState) GameState->AddAmmo(8);
        AddPickUpPicture(30, cx, cy);
        clear(cx, cy);
        PlayBonusSnd(GetAmmoSound, 0);
      } else if (t == TILETYPE_LIFE) {
        if (GameState) GameState->AddLife(1);
        AddPickUpPicture(39, cx, cy);
        clear(cx, cy);
        PlayBonusSnd(GetLifeSound, 0);
      } else if (t >= TILETYPE_POINTS && t < TILETYPE_POINTS + 6) {
        if (GameState) GameState->AddScore(kPoints[t - TILETYPE_POINTS]);
        // Picture types follow the item class numbers: a tile at offset 2 adds 500 points and
        // shows picture 34.
        AddPickUpPicture(32 + t - TILETYPE_POINTS, cx, cy);
        clear(cx, cy);
        PlayBonusSnd(GetBonusSound, 0);
      } else if (t == TILETYPE_DROP) {
        PlayBonusSnd(GetDropSound, 0);
        // In front of the list: it starts next frame and is drawn behind the rest.
        auto splash = std::make_shared<TPickUpSplash>();
        splash->Init(Map, Snd, Cam, ResMan, ObjectList);
        splash->LoadSprites();
        splash->SetType(0, CellCentre(cx, tw), CellCentre(cy, th));
        if (ObjectList) ObjectList->InsertFront(splash);
        // A true result brings the life sound and one more picture; the tile goes either way.
        if (GameState && GameState->AddDrop(1)) {
          PlayBonusSnd(GetLifeSound, 0);
          AddPickUpPicture(38, cx, cy);
        }
        clear(cx, cy);
      }
    }
  }
}

void TZolt::AddPickUpPicture(int32_t type, int32_t cx, int32_t cy) {
  auto sprite = std::make_shared<TPickUpSprite>();
  sprite->Init(Map, Snd, Cam, ResMan, ObjectList);
  sprite->LoadSprites();
  sprite->SetType(type, CellCentre(cx, GlobalConsts.TILE_WIDTH), CellCentre(cy, GlobalConsts.TILE_HEIGHT));
  if (ObjectList) ObjectList->Add(sprite);
}

void TZolt::CheckSwitch(bool ceiling) {
  const float tw = static_cast<float>(GlobalConsts.TILE_WIDTH);
  const float th = static_cast<float>(GlobalConsts.TILE_HEIGHT);
  const int32_t cx = TruncToInt(PosX / tw);
  // The head is BlockY above the feet, the floor one pixel below them. With tiles 16 high and PosY
  // 63, the ceiling row is 32 / 16 = 2 and the floor row 64 / 16 = 4.
  const int32_t cy = ceiling ? TruncToInt((PosY - static_cast<float>(BlockY)) / th) : TruncToInt((PosY + 1.0f) / th);
  if (Map && Map->GetTileType(cx, cy) == TILETYPE_FLOORSWITCH) {
    PlaySnd(NoAmmoSound);  // the switch's click
    // The cell up and to the left of the switch, then its target.
    Map->ToggleTile(cx - 1, cy - 1);
    ToggleTargetOf(cx, cy, kNoSwitchTarget);
  } else if (ceiling) {
    PlaySnd(HitCeilingSound);
  }
}

void TZolt::ToggleTargetOf(int32_t cx, int32_t cy, const char* warning) {
  if (!Map) return;
  const int32_t v = Map->GetInfo(cx, cy);
  if (IsTargetInfo(v)) Map->ToggleTile(TargetX(v), TargetY(v));
  else LogWriteLine(warning);
}

void TZolt::CheckKeyHolder() {
  if (!Map || !GameState) return;
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  SyncPosition();
  const int t = Map->GetTileType(X / tw, Y / th);
  // The socket's offset is also the number of the key it needs, so KEYSOCKET + 2 asks for key 2.
  if (t < TILETYPE_KEYSOCKET || t > TILETYPE_KEYSOCKET + 6 || !GameState->HasKey(t - TILETYPE_KEYSOCKET)) return;
  GameState->SetKeyState(t - TILETYPE_KEYSOCKET, false);  // the gem is used up at once
  Action = ZOLT_KEYGEM;
  // Starts the walk to the middle of the tile; Timer is cleared on arrival, not here.
  Do = 1;
  HelpTimer = X - X % tw + tw / 2;
}

bool TZolt::WalkToHelpTimer() {
  // Compares whole pixels, so a fraction cannot keep the hero stepping back and forth. From 37.4
  // to a target of 40 he takes three steps to 40.4, and the fourth call reports the arrival.
  const int32_t x = TruncToInt(PosX);
  if (x < HelpTimer) {
    PosX += 1.0f;
  } else if (x > HelpTimer) {
    PosX -= 1.0f;
  } else {
    Do = 2;
    Timer = 0;
    HelpTimer = 0;
    return true;
  }
  return false;
}

void TZolt::WorkTile(int32_t dy, const TSoundPtr& sound, const char* warning) {
  PicNum = 3 * Anims;
  if (Do == 1) {
    WalkToHelpTimer();
    return;
  }
  if (Do != 2) return;
  SyncPosition();
  RiseAction(30);
  // The exact comparison makes the toggle happen once; Stand ends the action at 25, before the
  // limit of 30.
  if (Timer == 15) {
    const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
    const int32_t cx = X / tw, cy = Y / th + dy;
    PlaySnd(sound);
    // The switch or socket tile itself changes first, then the cell its info value names.
    if (Map) Map->ToggleTile(cx, cy);
    ToggleTargetOf(cx, cy, warning);
  } else if (Timer == 25) {
    Stand();
  }
}

void TZolt::UseKeyGem() { WorkTile(0, UseGemSound, kNoSocketTarget); }

void TZolt::UseObject() { WorkTile(-1, NoAmmoSound, kNoSwitchTarget); }

void TZolt::Teleport() {
  if (Do == 1) {
    PicNum = 3 * Anims;
    WalkToHelpTimer();
    return;
  }
  if (Do != 2) return;
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  SyncPosition();
  RiseAction(255);
  // Runs through frames 60 to 64 as Timer goes up to 49.
  PicNum = 3 * Anims + Timer / 10;
  // Timer 10, 20, 30 and 40 lift the hero 12 pixels in all. With tiles 16 high, feet that began at
  // 63 are then at 51, still in row 3, so the info lookup below finds the same door.
  if (Timer % 10 == 0) PosY -= 3.0f;
  if (Timer != 49) return;
  const int32_t v = Map ? Map->GetInfo(X / tw, Y / th - 1) : 0;
  if (!IsTargetInfo(v)) {
    LogWriteLine(kNoDoorTarget);
  } else if (TargetX(v) != 0 || TargetY(v) != 0) {
    // Puts the left side of the box at the cell's left edge and the feet on its last pixel row.
    // With tiles of 16, target 5, 3 gives x 5 * 16 + 7 = 87 and y 4 * 16 - 1 = 63. A target of 0,
    // 0 moves nobody.
    PosX = static_cast<float>(TargetX(v) * tw + BlockX);
    PosY = static_cast<float>((TargetY(v) + 1) * th - 1);
    if (Cam) {
      Cam->SetCamX(TruncToInt(PosX - static_cast<float>(Cam->ScreenWidth / 2)), true);
      Cam->SetCamY(TruncToInt(PosY - static_cast<float>(Cam->ScreenHeight / 2)), true);
    }
  }
  Stand();  // one that stayed falls back the pixels it rose
}

void TZolt::PushLeft(TActor& pusher) {
  // Half widths added, less the distance between the centres: 7 + 7 with the two 10 apart gives 4
  // pixels to clear.
  const int32_t overlap =
      TruncToInt(static_cast<float>(BlockX + pusher.BlockX) - (pusher.PosX - PosX));
  Pushed(-1, overlap);
}

void TZolt::PushRight(TActor& pusher) {
  const int32_t overlap =
      TruncToInt(static_cast<float>(BlockX + pusher.BlockX) - (PosX - pusher.PosX));
  Pushed(1, overlap);
}

void TZolt::Pushed(int32_t dir, int32_t overlap) {
  if (OnGround(Action)) {
    // Moves one pixel at a time so that a wall stops the push, and PlaceOnGround keeps the feet on
    // a slope at each pixel.
    for (int32_t i = 0; i < overlap; ++i) {
      if (dir < 0 ? BlockedLeft() : BlockedRight()) break;
      PosX += static_cast<float>(dir);
      PlaceOnGround();
    }
    if (!BlockedDown(false)) StartFalling();
  } else if (Action == ZOLT_AIR || Action == ZOLT_POGO) {
    // The push replaces the sideways speed for one step.
    VelX = static_cast<float>(dir * overlap);
    // Runs a whole extra step of the air state, so gravity, JumpTime and the ledge catch advance
    // with it.
    if (Action == ZOLT_AIR) Jump();
    else Pogo();
    VelX = 0;
  }
}

void TZolt::KickLeft() { Kicked(-4.0f); }

void TZolt::KickRight() { Kicked(4.0f); }

void TZolt::Kicked(float velX) {
  // States in neither branch, such as a ledge, a pole or a door, ignore the kick.
  if (OnGround(Action)) {
    if (Shoot != SHOOT_NONE) return;  // the shooting pose holds its ground
    VelX = velX;
    VelY = -2.0f;
    Action = ZOLT_AIR;
  } else if (Action == ZOLT_AIR || Action == ZOLT_POGO) {
    VelX = velX;
    VelY = -2.0f;
  }
}

void TZolt::Hurt(int /*amount*/) {
  // The amount does not matter: one hit kills. Without a GameState the hero counts as unprotected.
  if (!GameState || GameState->GodMode == 0) Die();
}

void TZolt::Die() {
  // The first step of a throw may find more harm; the throw then starts again
  // in the next frame instead of recursing here, which a deep pool of deadly
  // tiles would otherwise do without end.
  if (InDeathStep) return;
  Timer = 0;
  // With the view at 100 and 320 wide the middle is 260, so a hero at 200 flies left. Without a
  // camera the middle is his own x, which gives the throw to the right.
  const float middle = Cam ? static_cast<float>(int64_t{Cam->X} + Cam->ScreenWidth / 2) : PosX;
  VelX = PosX < middle ? -3.0f : 3.0f;  // away from the middle of the view; right when on it
  VelY = -5.0f;
  PicNum = 2 * Anims + RandomInt(16, 17);  // cosmetic only
  if (Cam) Cam->Active = 0;
  // Must be set before the Update below, which picks DieAnimation by it.
  Action = ZOLT_DYING;
  PlaySnd(DieSound);
  IsForeGround = 1;
  InDeathStep = true;
  Update();
  InDeathStep = false;
}

void TZolt::DieAnimation() {
  RiseAction(32);
  // No tile is tested here, so the hero falls through floors and can leave the view.
  PosX += VelX;
  PosY += VelY;
  VelY += Gravity;
}

bool TZolt::IsDying() { return Action == ZOLT_DYING; }

bool TZolt::IsDead() {
  SyncPosition();
  if (Action != ZOLT_DYING || !Cam) return false;
  const int64_t x = int64_t{X} - Cam->X, y = int64_t{Y} - Cam->Y;
  // The margin is 25 pixels at the left, right and top and 50 at the bottom, where the feet must
  // sink further before the picture is gone. Without a camera the throw never counts as finished.
  return x < -25 || x > int64_t{Cam->ScreenWidth} + 25 || y < -25 || y > int64_t{Cam->ScreenHeight} + 50;
}
