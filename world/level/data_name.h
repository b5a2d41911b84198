#pragma once
// Names that level, tile-set and save files bring in (tile set, sheet,
// background, music) are joined to a folder under "Data/"; they must not lead
// out of it.
#include <string>

// False for an absolute name ("/x", "\x", "C:x") or one with a ".." component
// ("/" and "\" both separate components). The empty name is safe.
bool IsSafeDataName(const std::string& name);
