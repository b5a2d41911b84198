// The objects the session itself puts into a level: the Christmas snow and
// the completion flag on the world map.
#include "game/session/game.h"
#include "world/effects/flag.h"
#include "world/effects/snow.h"
#include "world/objects/object_list.h"

void TGame::AddSnowMaker() {
  auto snow = std::make_shared<TSnowMaker>();
  snow->Init(Map.get(), Snd, Cam.get(), ResMan, ActorList.get());
  ActorList->Add(snow);
}

void TGame::AddFlag(int32_t x, int32_t y) {
  auto flag = std::make_shared<TFlag>();
  flag->Init(Map.get(), Snd, Cam.get(), ResMan, ActorList.get());
  flag->LoadSprites();
  flag->LoadSounds();
  flag->FlyTo(x, y);
  ActorList->Add(flag);
}
