// The hero's input and movement: ActOnInput's state machine and the standing,
// walking, air, pogo, falling and landing states.
#include "world/hero/zolt.h"

#include <memory>

#include "engine/startup/config.h"
#include "platform/stream.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/level/tile_set.h"
#include "world/objects/frame_count.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"
#include "world/objects/trunc_to_int.h"
#include "world/state/game_input.h"
#include "world/state/game_state.h"

namespace {

// ZOLT_READ is left out, so a jump press while reading starts no jump and only closes the book.
bool OnTheGround(int32_t action) {
  return action == ZOLT_STAND || action == ZOLT_WALK || action == ZOLT_LOOKUP || action == ZOLT_LOOKDOWN ||
         action == ZOLT_SHRUG;
}

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace

TZolt::TZolt() {
  Anims = 20;
  PicW = 48;
  PicH = 48;
  BlockX = 7;
  BlockY = 31;
  ClassID = 2;
}

void TZolt::Update() {
  switch (Action) {
    case ZOLT_STAND: Stand(); break;
    case ZOLT_WALK: Walk(); break;
    case ZOLT_AIR: Jump(); break;
    case ZOLT_LEDGE: Hangle(); break;
    case ZOLT_POGO: Pogo(); break;
    case ZOLT_DYING: DieAnimation(); break;
    case ZOLT_LOOKUP: LookUp(); break;
    case ZOLT_LOOKDOWN: LookDown(); break;
    case ZOLT_DOOR: Teleport(); break;
    case ZOLT_WALLSWITCH: UseObject(); break;
    case ZOLT_KEYGEM: UseKeyGem(); break;
    case ZOLT_POLE: ClimbPole(); break;
    case ZOLT_SHRUG: Shrug(); break;
    case ZOLT_READ: ReadBook(); break;
    default: break;  // 5, the flight nothing enters
  }
  // Runs after the handler so that the tiles are tested at the new position. It can end in Die,
  // which calls Update again before this call returns.
  CheckBonusItems();
  if (Map) {
    Map->ZoltX = X;
    Map->ZoltY = Y;
  }
}

// The fields carry no tags, so the order must match WriteState exactly. LastInput is not stored;
// the next ActOnInput sets it again.
void TZolt::ReadState(const TStreamPtr& s) {
  if (!s) return;
  TPlayer::ReadState(s);
  JumpAgain = s->ReadInt();
  JumpTime = s->ReadInt();
  Shoot = s->ReadInt();
  ShootTimer = s->ReadInt();
  HelpTimer = s->ReadInt();
}

void TZolt::WriteState(const TStreamPtr& s) {
  if (!s) return;
  TPlayer::WriteState(s);
  s->WriteInt(JumpAgain);
  s->WriteInt(JumpTime);
  s->WriteInt(Shoot);
  s->WriteInt(ShootTimer);
  s->WriteInt(HelpTimer);
}

int TZolt::ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) {
  const int tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  // True only on the first call of a press. GrabPole sets JumpAgain, so without this test a jump
  // key still held would throw the hero off the pole at once.
  const bool fresh = jump && !JumpKeyWasDown;
  JumpKeyWasDown = jump ? 1 : 0;
  X = TruncToInt(PosX);
  Y = TruncToInt(PosY);
  auto coll = [&](int dx, int dy) { return Map ? Map->GetCollisionID(X / tw + dx, Y / th + dy) : 0; };
  auto type = [&](int dx, int dy) { return Map ? Map->GetTileType(X / tw + dx, Y / th + dy) : 0; };

  // Sideways: walk, steer in the air, climb or let go of a ledge, leave a pole.
  if (right || left) {
    // Right wins when both keys are held.
    const int32_t dir = right ? 1 : 0;
    switch (Action) {
      case ZOLT_STAND:
      case ZOLT_WALK:
      case ZOLT_LOOKUP:
      case ZOLT_LOOKDOWN:
      case ZOLT_SHRUG:
        // The shooting pose blocks both walking and turning. Timer is cleared only on entering the
        // walk, or the walk frames would restart on each call.
        if (Shoot == SHOOT_NONE) {
          if (Action != ZOLT_WALK) {
            Timer = 0;
            Action = ZOLT_WALK;
          }
          Direction = dir;
        }
        break;
      case ZOLT_AIR:
      case ZOLT_POGO:
        // Speed grows by 0.125 a call up to 2. The second test also cuts a higher speed: after a
        // kick of 4, holding the same direction brings it down to 2.
        if (dir == 1) {
          if (VelX < 2.0f) VelX += 0.125f;
          if (VelX > 2.0f) VelX = 2.0f;
        } else {
          if (VelX > -2.0f) VelX -= 0.125f;
          if (VelX < -2.0f) VelX = -2.0f;
        }
        break;
      case ZOLT_LEDGE:
        // Do 2 is the still hang; while Do is 1 the catch is still playing and the keys do
        // nothing. The key toward the ledge climbs, the other one lets go.
        if (Do == 2) {
          if (Direction == dir) {
            Do = 3;
          } else {
            Action = ZOLT_AIR;
            Timer = 0;
            VelX = dir == 1 ? 0.25f : -0.25f;
            VelY = 0;
            Do = 0;
          }
        }
        break;
      case ZOLT_POLE: {
        Direction = dir;
        const int c = coll(0, 1);
        // Only a floor tile in the row below lets the hero leave; elsewhere the key just turns
        // him. On the last pixel row of his cell he already stands, otherwise he drops the rest.
        if (c == 1 || c == 8) Action = Y % th == th - 1 ? ZOLT_WALK : ZOLT_AIR;
        break;
      }
      default: break;
    }
  }

  // Up and down: doors, switches, poles, looking, climbing.
  if (up) {
    switch (Action) {
      case ZOLT_STAND:
      case ZOLT_SHRUG:
      case ZOLT_WALK: {
        const int t = type(0, -1);
        if (t == TILETYPE_DOOR) {
          // Aims at the left edge of the tile, or one tile further when the door goes on to the
          // right, so both halves lead to the seam. With tiles 16 wide and a door on columns 2 and
          // 3, x 37 gives 32 + 16 = 48 and x 50 gives 48.
          HelpTimer = Action == ZOLT_WALK ? TruncToInt(PosX - static_cast<float>(X % tw)) : X - X % tw;
          Timer = 0;
          Action = ZOLT_DOOR;
          Do = 1;
          if (type(1, -1) == TILETYPE_DOOR) HelpTimer += tw;
        } else if (t == TILETYPE_WALLSWITCH) {
          Timer = 0;
          Action = ZOLT_WALLSWITCH;
          Do = 1;
          // The middle of the tile: with a width of 16, x 37 gives 37 - 5 + 8 = 40.
          HelpTimer = X - X % tw + tw / 2;
        } else if (IsOverPole()) {
          GrabPole();
        } else if (Action != ZOLT_WALK || (!right && !left)) {
          Timer = 0;
          Action = ZOLT_LOOKUP;
        }
        break;
      }
      case ZOLT_AIR:
        // JumpTime restarts at 0 with a jump, so a hero who jumps off a pole with up held does not
        // catch it again in the first frames. A plain fall sets 255 and passes at once.
        if (IsOverPole() && JumpTime > 8) {
          GrabPole();
          VelY = 0;
        }
        break;
      case ZOLT_POLE: VelY = -1.0f; break;
      case ZOLT_LEDGE:
        if (Do == 2) Do = 3;
        break;
      default: break;
    }
  } else if (down) {
    switch (Action) {
      case ZOLT_STAND:
      case ZOLT_SHRUG:
      case ZOLT_WALK:
        if (IsOverPole() && !BlockedDown(true)) {
          GrabPole();
        } else if (Action != ZOLT_WALK || (!right && !left)) {
          // ZOLT_LOOKDOWN has no case in this switch, so holding the key does not clear Timer
          // again and LookDown can count to 10.
          Timer = 0;
          Action = ZOLT_LOOKDOWN;
        }
        break;
      case ZOLT_AIR:
        if (IsOverPole() && !BlockedDown(true)) {
          GrabPole();
          VelY = 0;
        }
        break;
      case ZOLT_POLE: VelY = 2.0f; break;
      case ZOLT_LEDGE:
        if (Do == 2) {
          Action = ZOLT_AIR;
          Timer = 0;
          VelX = 0;
          VelY = 0;
          Do = 0;
        }
        break;
      default: break;
    }
  } else if (!right && !left) {
    // Comes before the pogo and jump tests, so a jump without a direction starts from ZOLT_STAND
    // and gets no sideways speed.
    if (Action == ZOLT_WALK || Action == ZOLT_LOOKUP || Action == ZOLT_LOOKDOWN) Action = ZOLT_STAND;
  }

  if (pogo) {
    switch (Action) {
      case ZOLT_STAND:
      case ZOLT_LOOKUP:
      case ZOLT_LOOKDOWN:
      case ZOLT_SHRUG:
      case ZOLT_WALK:
        PlaySnd(PogoSound);
        // Reads Action before the next line overwrites it; only a walking start gets sideways
        // speed.
        VelX = Action == ZOLT_WALK ? (Direction == 1 ? 2.0f : -2.0f) : 0.0f;
        Action = ZOLT_POGO;
        // The -1 marks the first hop. With jump pressed in the same call, the boost below sets
        // VelY to -5 and adds the -1, giving -6.
        JumpTime = -1;
        Timer = 0;
        Do = 2;
        VelY = -3.0f;
        break;
      case ZOLT_AIR:
      case ZOLT_POLE:
        Action = ZOLT_POGO;
        Do = 2;
        break;
      case ZOLT_POGO:
        Action = ZOLT_AIR;
        Do = 0;
        // Keeps a jump key still held from starting a new jump on landing; JumpAgain returns once
        // the key is up.
        JumpAgain = 0;
        break;
      default: break;
    }
  }

  if (fire) {
    switch (Action) {
      case ZOLT_STAND:
      case ZOLT_WALK:
      case ZOLT_AIR:
      case ZOLT_POGO:
      case ZOLT_LOOKUP:
      case ZOLT_POLE:
      case ZOLT_SHRUG: Fire(up != 0, down != 0); break;
      default: break;
    }
  }

  if (jump) {
    if (OnTheGround(Action) || Action == ZOLT_POLE) {
      if (Action == ZOLT_LOOKDOWN && Map && Map->GetCollisionID(X / tw, (Y + 1) / th) == 8) {
        // Looking down on a one-way platform: drop through it.
        StartFalling();
        Timer = 0;
        PosY += 1.0f;
      } else if (JumpAgain != 0 && (Action != ZOLT_POLE || fresh)) {
        PlaySnd(JumpSound);
        JumpTime = 0;
        VelX = Action == ZOLT_WALK ? (Direction == 1 ? 2.0f : -2.0f) : 0.0f;
        Action = ZOLT_AIR;
        VelY = -4.0f;
        Timer = 0;
        // One press gives one jump: held through the landing, the key finds JumpAgain at 0.
        JumpAgain = 0;
      }
    } else if (Action == ZOLT_AIR) {
      // Holding jump cancels the gravity of the first frames.
      if (JumpTime < 10) VelY -= Gravity;
    } else if (Action == ZOLT_POGO) {
      // The boost applies only around the start of a bounce and lifts it to -5. Later, up to
      // JumpTime 10, holding jump just cancels gravity as in a normal jump.
      if (JumpTime < 2 && JumpAgain != 0) {
        Do = 2;
        if (VelY > -5.0f) VelY = -5.0f;
        if (JumpTime < 0) VelY += static_cast<float>(JumpTime);
      } else if (JumpTime < 10) {
        VelY -= Gravity;
      }
    }
  } else if (Action == ZOLT_STAND || Action == ZOLT_WALK) {
    CheckKeyHolder();
    JumpAgain = 1;
  }

  // Covers the states the branch above leaves out, such as a key released in the air.
  if (JumpAgain == 0 && !jump) JumpAgain = 1;
  TGameInput in;
  in.Right = right;
  in.Left = left;
  in.Up = up;
  in.Down = down;
  in.Jump = jump;
  in.Pogo = pogo;
  in.Fire = fire;
  // CatchLedge reads these bits in the following Update, so they must be stored even when no state
  // changed.
  LastInput = in.ToByte();
  // Without the Do test, a held key would clear Timer on each call and the closing frames would
  // never finish.
  if (Action == ZOLT_READ && Do != 3 && LastInput != 0) {
    Do = 3;  // any input closes the book
    Timer = 0;
  }
  // Also runs in the call that fired, after Fire has set ShootTimer to 10.
  if (ShootTimer != 0) {
    CountDown(ShootTimer);
    if (ShootTimer == 0) Shoot = SHOOT_NONE;
  }
  return 0;
}

void TZolt::GrabPole() {
  const int tw = GlobalConsts.TILE_WIDTH;
  Action = ZOLT_POLE;
  // Centres the hero on the pole's column: with tiles 16 wide, 37.4 is in column 2 and becomes 2.5
  // * 16 = 40. VelY is left alone, so callers in the air clear it themselves, or ClimbPole would
  // take the fall speed for a climb.
  PosX = (static_cast<float>(TruncToInt(PosX) / tw) + 0.5f) * static_cast<float>(tw);
  VelX = 0;
  Timer = 0;
  JumpAgain = 1;
}

void TZolt::Fire(bool up, bool down) {
  const bool airborne = Action == ZOLT_AIR || Action == ZOLT_POGO || Action == ZOLT_POLE;
  // Up wins over down. Down counts only in the air or on a pole; on the ground it gives a forward
  // shot.
  const int32_t dir = up ? SHOOT_UP : (down && airborne ? SHOOT_DOWN : SHOOT_FORWARD);
  // The pose is set before the ammo test, so an empty gun shows it too.
  Shoot = dir;
  ShootTimer = 10;
  const bool ammo = GameState && GameState->Ammo > 0;
  if (ammo) {
    PlaySnd(ShootSound);
    GameState->LoseAmmo(1);
    auto shot = std::dynamic_pointer_cast<TActor>(CreateObjectByClassID(300));
    if (shot) {
      shot->Init(Map, Snd, Cam, ResMan, ObjectList);
      shot->LoadSprites();
      shot->LoadSounds();
      if (dir == SHOOT_UP) {
        shot->Direction = 2;
        shot->VelY = -4.0f;
        shot->X = X - 1;
        shot->Y = Y - 32;
      } else if (dir == SHOOT_DOWN) {
        shot->Direction = 3;
        shot->VelY = 4.0f;
        shot->X = X - 1;
        shot->Y = Y + 8;
      } else {
        shot->Direction = Direction;
        shot->VelX = Direction == 0 ? -4.0f : 4.0f;
        shot->X = X;
        shot->Y = Y - 12;
      }
      shot->Prep();
      if (dir == SHOOT_FORWARD) {
        // Start it ahead of the hero unless a wall is that close.
        for (int i = 0; i < 5; ++i) {
          // Tested before each step of 4 pixels, so the shot gets at most 20 pixels of lead.
          if (shot->BlockedLeft() || shot->BlockedRight()) break;
          shot->PosX += shot->VelX;
        }
      }
      if (ObjectList) ObjectList->Add(shot);
    }
  } else {
    PlaySnd(NoAmmoSound);
  }
  if (Action == ZOLT_POGO) {
    Action = ZOLT_AIR;
    Do = 0;
    JumpAgain = 0;
  } else if (dir == SHOOT_FORWARD || (dir == SHOOT_UP && ammo)) {
    // The sideways branch of ActOnInput does not stop a walk already under way, so it has to end
    // here or the hero would slide along in the pose.
    if (Action == ZOLT_WALK || Action == ZOLT_SHRUG) {
      Action = ZOLT_STAND;
      Timer = 0;
    }
  } else if (dir == SHOOT_UP && Action == ZOLT_WALK) {
    Action = ZOLT_STAND;
  }
}

void TZolt::Stand() {
  if (Action != ZOLT_STAND) {
    Action = ZOLT_STAND;
    Timer = 0;
  }
  // Other handlers call Stand to finish, so it also clears the step counter and the sideways speed
  // they leave behind.
  Do = 0;
  PicNum = 0;
  VelX = 0;
  RiseAction(10000);
  if (Shoot == SHOOT_FORWARD) {
    PicNum = 15;
    Timer = 0;
  } else if (Shoot == SHOOT_UP) {
    PicNum = 16;
    Timer = 0;
  } else if (Timer > 600 && Timer < 650) {
    // The shrug starts at Timer 601 and leaves Timer at 650 when it ends, just outside this
    // window. The count then goes on to 1251, where the book opens.
    Shrug();
  } else if (Timer > 1250) {
    ReadBook();
  }
  if (!BlockedDown(false)) StartFalling();
}

void TZolt::Walk() {
  // The height before the step is kept so that the view moves by the same amount: from 100 to 98
  // it goes up 2.
  const int32_t y0 = TruncToInt(PosY);
  PicNum = Timer / 6 + 1;
  RiseAction(24);
  TPlayer::Walk();
  const int32_t y = TruncToInt(PosY);
  if (y != y0 && Cam) Cam->SetCamY(Cam->Y + y - y0, true);  // slopes move the view at once
}

void TZolt::Jump() {
  AirMove();
  PicNum = VelY < 0 ? 5 : (Timer <= 24 ? 6 : 7);
  RiseAction(49);
  // Comes after AirMove so that the reach is measured from the new position.
  CatchLedge();
  if (Shoot == SHOOT_FORWARD) PicNum = 17;
  else if (Shoot == SHOOT_DOWN) PicNum = 18;
  else if (Shoot == SHOOT_UP) PicNum = 19;
  VelX -= Sign(VelX) * CW;
  // Clears the speed at a wall, so steering against it does not build up.
  if ((VelX < 0 && BlockedLeft()) || (VelX > 0 && BlockedRight())) VelX = 0;
  CountUp(JumpTime);
}

void TZolt::Pogo() {
  if (VelX > 0) Direction = 1;
  else if (VelX < 0) Direction = 0;
  PicNum = VelY < 0 ? 9 : 8;
  if (Do == 2) {
    AirMove();
  } else if (Do == 1) {
    // JumpTime restarts with the bounce, which lets the next ActOnInput apply the boost for a held
    // jump.
    JumpTime = 0;
    PicNum = 9;
    PlaySnd(PogoSound);
    VelY = -3.0f;
    Do = 2;
  } else {
    Do = 2;
  }
  CountUp(JumpTime);
}

void TZolt::StartFalling() {
  TPlayer::StartFalling();
  // Past both limits in ActOnInput: holding jump cannot slow this fall, and a pole can be grabbed
  // at once.
  JumpTime = 255;
  PlaySnd(FallSound);
  PicNum = 6;
}

void TZolt::Land() {
  TPlayer::Land();
  if (Cam) Cam->ScrollToY(TruncToInt(PosY - static_cast<float>(Cam->ScreenHeight / 2) - static_cast<float>(BlockY)));
  // ActOnInput looks for a socket only while jump is up, so this catches a landing with the key
  // held. It comes last so that the ZOLT_KEYGEM it may set stays.
  CheckKeyHolder();
}

void TZolt::HitGround() {
  // Outside the state tests, so a pogo bounce works a floor switch as well as a landing does.
  CheckSwitch(false);
  if (Action == ZOLT_AIR) {
    Land();
  } else if (Action == ZOLT_POGO) {
    PicNum = 9;
    Do = 1;  // the next Pogo bounces
  }
}

void TZolt::HitCeiling() {
  TPlayer::HitCeiling();
  CheckSwitch(true);
}
