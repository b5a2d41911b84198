/*
 * Packs one frame of input into a byte, unpacks it again, and hands the seven flags to a player.
 */
#include "world/state/game_input.h"

#include "world/objects/player.h"

uint8_t TGameInput::ToByte() const {
  // Right and Jump together give 1 | 16 = 17, which FromByte turns back into the same two flags.
  return static_cast<uint8_t>((Right ? BIT_RIGHT : 0) | (Left ? BIT_LEFT : 0) | (Up ? BIT_UP : 0) |
                              (Down ? BIT_DOWN : 0) | (Jump ? BIT_JUMP : 0) | (Pogo ? BIT_POGO : 0) |
                              (Fire ? BIT_FIRE : 0));
}

TGameInput TGameInput::FromByte(uint8_t bits) {
  TGameInput in;
  in.Right = (bits & BIT_RIGHT) != 0;
  in.Left = (bits & BIT_LEFT) != 0;
  in.Up = (bits & BIT_UP) != 0;
  in.Down = (bits & BIT_DOWN) != 0;
  in.Jump = (bits & BIT_JUMP) != 0;
  in.Pogo = (bits & BIT_POGO) != 0;
  in.Fire = (bits & BIT_FIRE) != 0;
  return in;
}

int ActOnInput(TPlayer& player, const TGameInput& input) {
  // Argument order matters: all seven are ints, so a swap would still compile.
  return player.ActOnInput(input.Right, input.Left, input.Up, input.Down, input.Jump, input.Pogo,
                           input.Fire);
}
