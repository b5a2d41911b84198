#pragma once
// The seven game inputs of one frame as plain data, so the level loop, demos,
// scripts and tests all feed a player the same way. Right, left, up, down and
// jump are held now; pogo and fire were hit since the last frame.
#include <cstdint>

class TPlayer;

struct TGameInput {
  // The bits of a demo's input byte (bit 7 is always 0).
  enum : uint8_t {
    BIT_RIGHT = 1,
    BIT_LEFT = 2,
    BIT_UP = 4,
    BIT_DOWN = 8,
    BIT_JUMP = 16,
    BIT_POGO = 32,
    BIT_FIRE = 64,
  };

  bool Right = false;
  bool Left = false;
  bool Up = false;
  bool Down = false;
  bool Jump = false;
  bool Pogo = false;  // hit
  bool Fire = false;  // hit

  // Bit 0 right .. bit 6 fire.
  uint8_t ToByte() const;
  // Bit 7 is ignored.
  static TGameInput FromByte(uint8_t bits);

  bool operator==(const TGameInput&) const = default;
};

// Hands one frame of input to the player's ActOnInput. Returns its result.
int ActOnInput(TPlayer& player, const TGameInput& input);
