// The objects the session itself puts into a level: the Christmas snow and
// the completion flag on the world map.
#include "game/session/game.h"

void TGame::AddSnowMaker() {}

void TGame::AddFlag(int32_t, int32_t) {}
