#pragma once
// The hero: the actor the player steers through a level. ActOnInput turns the
// seven inputs of a frame into a state change over Action; Update then runs the
// handler of that state against the tiles and picks the frame of the sheet.
//
// Actions: 0 stand, 1 walk, 2 in the air, 3 on a ledge, 4 pogo, 6 dying,
// 7 looking up, 8 looking down, 9 entering a door, 10 working a wall switch,
// 11 placing a key gem, 12 on a pole, 13 shrugging, 14 reading.
//
// zolt.cpp holds input and movement, zolt_states.cpp the ledge, pole, look and
// idle states, zolt_pictures.cpp the sheet and the loading, zolt_contacts.cpp
// contacts, tile pick-ups, switches, sockets, doors, pushes and death.
#include <cstdint>

#include "world/objects/player.h"

enum : int32_t {
  ZOLT_STAND = 0,
  ZOLT_WALK = 1,
  ZOLT_AIR = 2,
  ZOLT_LEDGE = 3,
  ZOLT_POGO = 4,
  ZOLT_DYING = 6,
  ZOLT_LOOKUP = 7,
  ZOLT_LOOKDOWN = 8,
  ZOLT_DOOR = 9,
  ZOLT_WALLSWITCH = 10,
  ZOLT_KEYGEM = 11,
  ZOLT_POLE = 12,
  ZOLT_SHRUG = 13,
  ZOLT_READ = 14,
};

// Shooting poses (Shoot).
enum : int32_t {
  SHOOT_NONE = 0,
  SHOOT_FORWARD = 1,
  SHOOT_UP = 2,
  SHOOT_DOWN = 3,
};

class TZolt : public TPlayer {
 public:
  TZolt();

  // Sounds and sheet; both also warm the cache for shots and pick-up pictures.
  void LoadSounds() override;
  void LoadSprites() override;
  // The handler of Action, the tile pick-ups, then ZoltX, ZoltY of the level.
  void Update() override;
  // The hero record: the actor record, then JumpAgain, JumpTime, Shoot,
  // ShootTimer, HelpTimer.
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;
  int GetImageIndex() override;
  // The reaction to an overlapping enemy, dropping or item, by class number.
  void CollideWith(TPhysicsObject& other) override;
  // Dies unless god mode is on.
  void Hurt(int amount) override;
  void Stand() override;
  void HitCeiling() override;
  void StartFalling() override;
  void Walk() override;
  void Land() override;
  void HitGround() override;
  void Jump() override;
  // True once the death throw has carried the hero out of the view.
  bool IsDead() override;
  int ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) override;
  // The life sound on the bonus channel, above every pick-up sound.
  void PlayExtraLifeSound() override;

  // The death throw: Die starts it, DieAnimation is Action 6.
  virtual void Die();
  virtual void DieAnimation();
  virtual void LookUp();
  virtual void LookDown();
  virtual bool IsDying();
  // On a ledge: catching, hanging, climbing up.
  virtual void Hangle();
  // Called by enemies that push or kick the hero.
  virtual void PushLeft(TActor& pusher);
  virtual void PushRight(TActor& pusher);
  virtual void KickLeft();
  virtual void KickRight();
  virtual void Pogo();
  virtual void Shrug();
  virtual void ReadBook();
  virtual void ClimbPole();
  // The tiles under the box: deadly ones hurt, items are collected.
  virtual void CheckBonusItems();
  // Starts placing a gem when standing on a socket whose key is held.
  virtual void CheckKeyHolder();
  virtual void UseKeyGem();
  virtual void UseObject();
  virtual void Teleport();

  int32_t JumpAgain = 0;  // not 0: a jump may start (and the pogo boost applies)
  int32_t ShootTimer = 0;  // frames left of the shooting pose
  int32_t JumpTime = 0;   // frames since the jump or bounce began
  int32_t HelpTimer = 0;  // the x the hero walks to before a door, switch or socket
  int32_t Shoot = 0;      // SHOOT_*
  uint8_t LastInput = 0;  // the last inputs as demo bits

  TSoundPtr JumpSound, FallSound, HitCeilingSound, ShootSound, PogoSound, NoAmmoSound;
  TSoundPtr GetBonusSound, GetAmmoSound, GetLifeSound, DieSound, GetDropSound, UseGemSound;

 protected:
  // The floor switch under the feet (ceiling false) or the ceiling switch at
  // the head (ceiling true); a ceiling that is no switch gives the bump sound.
  void CheckSwitch(bool ceiling);
  // Toggles the target cell held in the info value of (cx, cy), or logs the
  // warning when it holds none.
  void ToggleTargetOf(int32_t cx, int32_t cy, const char* warning);

 private:
  // One fire press in the frame's state; up and down are the held inputs.
  void Fire(bool up, bool down);
  void GrabPole();
  // The ledge catch of the air state.
  void CatchLedge();
  // A rising pick-up picture of that type over the cell.
  void AddPickUpPicture(int32_t type, int32_t cx, int32_t cy);
  // One pixel toward HelpTimer; true (and Do 2) once there.
  bool WalkToHelpTimer();
  // A wall switch (dy -1) or a socket (dy 0): walk there, work it, stand.
  void WorkTile(int32_t dy, const TSoundPtr& sound, const char* warning);
  // A push by overlap pixels to the left (dir -1) or right (1).
  void Pushed(int32_t dir, int32_t overlap);
  void Kicked(float velX);

  bool InDeathStep = false;  // inside the Update that ends Die
};
