/*
 * Polls the keyboard for the debug chord and for one debug key per call, the table's order
 * deciding which.
 */
#include "game/session/debug_keys.h"

#include "platform/input.h"

namespace {

const int kDebugKeys[] = {'G', 'C', 'F', KEY_F(2), KEY_F(3), 'B', 'N', 'M', 'O', 'Z', 'S', 'I', 'R', 'E'};

}  // namespace

bool DebugChordHeld() { return KeyDown(KEY_SHIFT) && KeyDown(KEY_BACKSPACE) && KeyDown('D'); }

int FirstDebugKeyHit() {
  for (int key : kDebugKeys)
    if (KeyHit(key) > 0) return key;
  return 0;
}
