#pragma once
// Where the fields of a save game sit, found by walking its bytes: the camera,
// the game state and the hero's record of the level being played. Tests put
// damaged or hostile values there.
#include <cstddef>
#include <cstdint>
#include <string>

struct TSaveLayout {
  std::size_t Camera = 0;  // the twelve ints of the camera record
  std::size_t State = 0;   // the 21-byte game-state record
  std::size_t Hero = 0;    // the hero's record, its class number first
  bool Found = false;      // false when the bytes are no save with a hero
};

TSaveLayout SaveLayoutOf(const std::string& save);

// The camera fields in record order, and the hero record's fields after its
// class number, as byte offsets into their records.
enum : std::size_t {
  CAM_X = 0, CAM_Y = 4, CAM_SCREENWIDTH = 8, CAM_SCREENHEIGHT = 12, CAM_LEVELWIDTH = 16, CAM_LEVELHEIGHT = 20,
  CAM_NEWX2 = 24, CAM_NEWY2 = 28, CAM_SCROLLSTEP = 32, CAM_SCROLLX = 36, CAM_SCROLLY = 40, CAM_ACTIVE = 44,
};
enum : std::size_t {
  STATE_SCORE = 0, STATE_LIVES = 4, STATE_AMMO = 5, STATE_KEYS = 6, STATE_DROPS = 7, STATE_NEXTLIFE = 8,
  STATE_GODMODE = 12, STATE_SKILL = 16, STATE_MAPON = 17,
};
enum : std::size_t {
  HERO_X = 4, HERO_Y = 8, HERO_TIMER = 12, HERO_PICNUM = 16, HERO_GRAVITY = 21, HERO_CW = 25, HERO_VELX = 29,
  HERO_VELY = 33, HERO_POSX = 37, HERO_POSY = 41, HERO_ACTION = 45, HERO_DIRECTION = 49, HERO_DO = 53,
  HERO_JUMPAGAIN = 57, HERO_JUMPTIME = 61, HERO_SHOOT = 65, HERO_SHOOTTIMER = 69, HERO_HELPTIMER = 73,
};

// A big-endian int or float written over four bytes of the save.
void PutSaveInt(std::string& save, std::size_t at, int32_t value);
void PutSaveFloat(std::string& save, std::size_t at, float value);
