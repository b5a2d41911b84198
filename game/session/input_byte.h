#pragma once
// The seven game inputs as one demo byte: bit 0 right, 1 left, 2 up, 3 down,
// 4 jump, 5 pogo, 6 fire; bit 7 stays 0.
#include <cstdint>

inline uint8_t PackInputByte(bool right, bool left, bool up, bool down, bool jump, bool pogo, bool fire) {
  return static_cast<uint8_t>(right | left << 1 | up << 2 | down << 3 | jump << 4 | pogo << 5 | fire << 6);
}

inline void UnpackInputByte(uint8_t byte, bool& right, bool& left, bool& up, bool& down, bool& jump, bool& pogo,
                            bool& fire) {
  right = byte & 1;
  left = byte & 2;
  up = byte & 4;
  down = byte & 8;
  jump = byte & 16;
  pogo = byte & 32;
  fire = byte & 64;
}
