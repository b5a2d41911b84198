#pragma once
// Reading a save game: every field checked against what is left of the file
// before anything is made, so damaged or hostile bytes are refused whole.
#include <memory>
#include <string>
#include <vector>

#include "game/session/record_reader.h"

class TCamera;
class TGameState;
class TLevelMap;
class TLevelObject;
class TPlayer;

// One level of a save before it is played: the map, its camera and objects.
struct TSavedLevel {
  std::shared_ptr<TLevelMap> Map;
  std::shared_ptr<TCamera> Cam;
  std::vector<std::shared_ptr<TLevelObject>> Objects;  // not yet initialised
  std::shared_ptr<TPlayer> Player;                     // the last player among them
};

struct TSaveFile {
  std::string Title;
  std::string Level;  // the stored level path, accepted
  TSavedLevel Current;
  bool HasWorld = false;
  TSavedLevel World;
};

// "Saves/SaveGame<slot>.sav".
std::string SaveSlotPath(int32_t slot);

// Reads the whole file into save and state. False, with why, when a size
// does not fit, a record is cut short or makes no object, a level has no
// player, its tile set or background is missing, the level path names no
// level file (AcceptedLevelPath) or bytes follow the world part.
bool ReadSaveFile(const TRecordReaderPtr& r, TSaveFile& save, TGameState& state, std::string& why);
