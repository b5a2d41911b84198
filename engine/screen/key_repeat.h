#pragma once
// Keyboard auto-repeat counted per call, one call per frame for each key:
// true at the first call that finds the key down, again `delay` calls later,
// then every `rate` calls while it stays down.
#include <cstdint>

bool KeyHitRepeat(uint8_t key, uint8_t delay = 20, uint8_t rate = 4);
// Empties the keyboard and forgets every key's count.
void FlushKeysRepeat();
