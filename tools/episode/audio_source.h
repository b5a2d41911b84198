#pragma once
// The recipes of the episode's sounds (content/sounds/sounds.txt: one
// section per sound) and songs (content/music/NAME.txt).
#include <string>
#include <vector>

#include "tools/episode/synth.h"

namespace episode {

struct NamedTone {
  std::string Name;
  Tone Recipe;
};

bool LoadSoundRecipes(const std::string& path, std::vector<NamedTone>& sounds, std::string& error);
bool LoadSong(const std::string& path, std::vector<Voice>& voices, double& stepSeconds, std::string& error);

}  // namespace episode
