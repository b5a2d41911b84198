#pragma once
// Which file, title and loading message a level number stands for.
#include <cstdint>
#include <string>

class TLanguage;

struct TLevelName {
  std::string File;     // under "Data/Levels/", without ".map"
  std::string Title;    // empty: the level's own title
  std::string Message;  // empty: built from the title
};

// -1 the world map, 0..LVL_MAXLVL the level list, any other number
// "Level" + the number with no title or message.
TLevelName LevelNameOf(int32_t index, const TLanguage& lang);
