/*
 * Takes characters in queue order until NextTypedChar returns 0.
 */
#include "tests/support/typed_chars.h"

#include "platform/input.h"

std::vector<int> TypedSoFar() {
  std::vector<int> chars;
  while (int c = NextTypedChar()) chars.push_back(c);
  return chars;
}
