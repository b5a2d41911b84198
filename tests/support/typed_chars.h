#pragma once
// The characters waiting in the typed-character queue, taking them out.
#include <vector>

std::vector<int> TypedSoFar();
