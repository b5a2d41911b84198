// Save games: "Saves/SaveGame<slot>.sav".
#include "game/session/game.h"

int32_t TGame::SaveGame(const std::string&, int32_t) { return 0; }

int32_t TGame::LoadGame(int32_t) { return 0; }
