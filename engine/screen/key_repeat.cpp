/*
 * Turns a held key into a first hit and timed repeats by counting calls per key, so the timing
 * assumes one call per frame.
 */
#include "engine/screen/key_repeat.h"

#include <array>

#include "platform/input.h"

namespace {
// Shared by every caller for the whole run.
std::array<uint8_t, 256> KeyRepeatCounters{};
}  // namespace

bool KeyHitRepeat(uint8_t key, uint8_t delay, uint8_t rate) {
  uint8_t& c = KeyRepeatCounters[key];
  if (!KeyDown(key)) {
    c = 0;
    return false;
  }
  const bool hit = c == 0 || c == delay;
  // With delay 20 and rate 4, calls 1, 21, 25 and 29 hit: the counter falls from 20 to 16 and
  // climbs again.
  if (c == delay) c = static_cast<uint8_t>(c - rate);
  c = static_cast<uint8_t>(c + 1);
  return hit;
}

void FlushKeysRepeat() {
  FlushKeys();
  KeyRepeatCounters.fill(0);
}
