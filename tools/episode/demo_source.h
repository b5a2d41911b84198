#pragma once
// A demo source (content/demos/NAME.txt): the level it starts in, the skill,
// and the input as runs of frames, turned into the bytes of a ".dmo" file.
#include <cstdint>
#include <string>
#include <vector>

class TGlobalConsts;

namespace episode {

// The whole demo file: the level path, the game state of a new game on that
// level, then one input byte per frame and the death-dialog answers.
bool BuildDemo(const std::string& path, const TGlobalConsts& consts, std::vector<uint8_t>& bytes, std::string& error);

}  // namespace episode
