// The flow between the world map and the levels: entering a level, coming
// back with or without completing it, the next level, restarts and the exit.
#include <limits>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "game/session/game.h"
#include "game/session/world_map_marks.h"
#include "platform/input.h"
#include "world/level/level_map.h"
#include "world/objects/object_list.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

// With no map loaded, LoadLevelMusic is skipped, but PlayMus and FlushKeys still run.
void TGame::StartLevelMusic() {
  if (Map) LoadLevelMusic();
  Snd->PlayMus();
  FlushKeys();
}

// Parks the running world map in the World members, where ReturnToWorldMap finds it again without
// a load. Map, Cam, Player and ActorList are nulled after the copy, so from then on the World
// members alone refer to the parked map.
int32_t TGame::LeaveWorldMap(int32_t level) {
  WorldMap = Map;
  WorldCam = Cam;
  WorldPlayer = Player;
  WorldActorList = ActorList;
  WorldBGImage = BGImage;
  WorldmapTitle = Title;
  WorldmapMessage = Message;
  Map = nullptr;
  Cam = nullptr;
  Player = nullptr;
  ActorList = nullptr;
  LoadLevelNumber(level, false, false, true, SKILL_NORMAL);
  // The load has put a new object in Player, so the game state must be pointed at it; keys do not
  // carry over.
  Gamestate->Player = Player;
  Gamestate->Keys = 0;
  StartLevelMusic();
  return 0;
}

int32_t TGame::ReturnToWorldMap(bool completed) {
  // Must come before the assignments below: the members still name the level here, and afterwards
  // they name the world map.
  FreeLevel();
  Map = WorldMap;
  Cam = WorldCam;
  Player = WorldPlayer;
  ActorList = WorldActorList;
  BGImage = WorldBGImage;
  Message = WorldmapMessage;
  Title = WorldmapTitle;
  Gamestate->Player = Player;
  Gamestate->Keys = 0;
  if (completed && Map) {
    int32_t fx = 0, fy = 0;
    // MapOn still holds the level just left, which is why it changes only further down. A level
    // without a flag spot gets no flag and keeps its marks. A spot at column 3, row 5 puts the
    // flag 3 tile widths plus 18 and 5 tile heights plus 1 pixels in.
    if (FindFlagSpot(*Map, Gamestate->MapOn, fx, fy)) {
      AddFlag(fx * GlobalConsts.TILE_WIDTH + 18, fy * GlobalConsts.TILE_HEIGHT + 1);
      ClearLevelMarks(*Map, Gamestate->MapOn);
    }
  }
  Gamestate->MapOn = MAPON_WORLDMAP;
  StartLevelMusic();
  return 0;
}

int32_t TGame::NextLevel() {
  // A record's level number may be the largest int: that level again.
  const int32_t on = Gamestate->MapOn;
  LoadLevelNumber(on < std::numeric_limits<int32_t>::max() ? on + 1 : on, false, false, true, SKILL_NORMAL);
  Gamestate->Player = Player;
  Gamestate->Keys = 0;
  StartLevelMusic();
  return 0;
}

int32_t TGame::RestartLevel() {
  DrawLevel(Config->HudEnabled != 0);
  Gamestate->LoseLife(1);
  Gamestate->Keys = 0;
  FreeLevel();
  // A level opened from a file has no number to load by, so its path is used. Both branches keep
  // the current skill.
  if (Gamestate->MapOn == MAPON_FILE)
    LoadLevel(CurrentLevel, false, false, true, Gamestate->Skill, "");
  else
    LoadLevelNumber(Gamestate->MapOn, false, false, true, Gamestate->Skill);
  Gamestate->Player = Player;
  // Music that is still playing runs on through the restart.
  if (!Snd->MusicIsPlaying()) Snd->PlayMus();
  return 0;
}

int32_t TGame::ExitLevel() {
  const int32_t on = Gamestate->MapOn;
  if (on == MAPON_WORLDMAP) return 0;
  // The last level is excepted so that finishing it ends the campaign even while a world map is
  // parked.
  if (WorldMap && on != GlobalConsts.LVL_LASTLEVEL) {
    ReturnToWorldMap(true);
    return 0;
  }
  if (on == MAPON_FILE || on == GlobalConsts.LVL_LASTLEVEL) {
    DrawLevel(false);
    Snd->StopAll();
    return on == MAPON_FILE ? LOOP_LEVEL_DONE : LOOP_CAMPAIGN_DONE;
  }
  NextLevel();
  return 0;
}
