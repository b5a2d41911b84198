#pragma once
// Display names of the key codes 0..255, and the any-key poll.
#include <string>
#include <vector>

// 256 names: "KEY_" + code, except the named keys of a German layout
// (Latin-1 text). A fresh table each call.
std::vector<std::string> GetDefaultKeyNames();

// The lowest key code 1..255 hit since it was last asked, or 0. Consumes the
// hits of the codes up to the one returned; higher ones stay pending.
int GetHitKey();
