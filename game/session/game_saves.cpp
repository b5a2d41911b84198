// Save games: "Saves/SaveGame<slot>.sav". The title, the level path, the
// current level with its camera, the game state and every object; then, when
// a world map is held, the world map with its camera and objects.
#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/log.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/game.h"
#include "game/session/level_files.h"
#include "game/session/record_reader.h"
#include "game/session/save_file.h"
#include "game/session/stored_path.h"
#include "platform/filesystem.h"
#include "platform/input.h"
#include "platform/replace_file.h"
#include "platform/text.h"
#include "world/level/camera.h"
#include "world/level/length_string.h"
#include "world/level/level_map.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace {

// Objects without a class number (snow, made afresh by every level load)
// are never saved.
bool Persisted(const std::shared_ptr<TLevelObject>& o) { return o->ClassID != 0; }

// The count stands before the objects, so the list is walked twice. Both passes use the same test;
// if they differed, the count would not match the records that follow.
void WriteObjects(TObjectList& list, const TStreamPtr& s) {
  int32_t count = 0;
  list.ForEach([&](const std::shared_ptr<TLevelObject>& o) { count += Persisted(o) ? 1 : 0; });
  s->WriteInt(count);
  list.ForEach([&](const std::shared_ptr<TLevelObject>& o) {
    if (Persisted(o)) WriteObject(o, s);
  });
}

}  // namespace

// Builds the whole save in memory first, so nothing touches the slot until the data is complete.
// Returns 0, or -1 after telling the player that writing failed. The order of the writes is the
// file format, so a change here needs the same change in the reader.
int32_t TGame::SaveGame(const std::string& title, int32_t slot) {
  auto bytes = CreateMemoryStream();
  TStreamPtr s = BigEndianStream(bytes);
  WriteLengthString(s, title);
  WriteLengthString(s, StoredPathForm(CurrentLevel, AppDir()));
  if (Map) Map->WriteLevel(s, LAYER_ALL);
  if (Cam) Cam->WriteState(s);
  Gamestate->WriteState(s);
  // A missing list is written as a count of 0, which keeps a number in the place where one is
  // expected.
  if (ActorList) WriteObjects(*ActorList, s);
  else s->WriteInt(0);
  // No marker is written when there is no world map: the data simply ends after the level's
  // objects.
  if (WorldMap) {
    WorldMap->WriteLevel(s, LAYER_ALL);
    if (WorldCam) WorldCam->WriteState(s);
    if (WorldActorList) WriteObjects(*WorldActorList, s);
    else s->WriteInt(0);
  }
  // Written whole or not at all: the slot's earlier save survives a failure.
  if (!ReplaceFileWith(SaveSlotPath(slot), bytes->Data())) {
    LogWriteLine("SaveGame " + std::to_string(slot) + " could not be written!");
    Rend->ShowMsg(Config->Language->MsgNotSaved, 1);
    FlushKeys();
    return -1;
  }
  return 0;
}

// Drops the running game before reading, so a failed load leaves no game in place of the old one.
// Returns 0 on success and -1 otherwise.
int32_t TGame::LoadGame(int32_t slot) {
  FreeGame();
  const TLanguage& lang = *Config->Language;
  LogWriteLine("Loading SaveGame...");
  const std::string path = SaveSlotPath(slot);
  TStreamPtr file = ReadFileChecked(path, 0, 0);
  // A file that cannot be read returns without a message on screen, unlike a file whose content is
  // refused below.
  if (!file) return -1;
  auto r = std::make_shared<TRecordReader>(file);

  // Common way out for bad content. The game is freed again because ReadSaveFile was handed the
  // live Gamestate and may have filled part of it before failing.
  auto refuse = [&](const std::string& why) {
    file->Close();
    FreeGame();
    LogWriteLine("SaveGame refused: " + why);
    Rend->ShowMsg(lang.MsgNotLoaded, 1);
    FlushKeys();
    return -1;
  };

  TSaveFile save;
  std::string why;
  const bool ok = ReadSaveFile(r, save, *Gamestate, why);
  // A title that was read before the failure is still logged, which helps to tell which save was
  // refused.
  if (!save.Title.empty() || ok) LogWriteLine("SaveGame title is \"" + save.Title + "\"");
  if (!ok) return refuse(why);
  file->Close();
  LogWriteLine("Loading current level...");
  TSavedLevel& level = save.Current;
  TSavedLevel& world = save.World;
  const bool hasWorld = save.HasWorld;
  const std::string stored = save.Level;

  // Every byte has been read and checked: the saved game takes over.
  CurrentLevel = stored;
  // Starts with an empty queue, so no action queued before the load is carried out after it.
  Gamestate->ActionQueue = std::make_unique<TActionQueue>();
  // Links the objects already read to their own map, camera and list, and loads their sounds and
  // sprites. Unlike ConvertLevelActors it sets no position or direction, as that would overwrite
  // what the save holds.
  auto place = [&](TSavedLevel& l, std::shared_ptr<TObjectList>& list) {
    l.Map->LoadTileset();
    list = std::make_shared<TObjectList>();
    for (auto& o : l.Objects) {
      o->Init(l.Map.get(), Snd, l.Cam.get(), ResMan, list.get());
      o->LoadSounds();
      o->LoadSprites();
      list->Add(o);
    }
    // The level's and the world's player share the one game state.
    l.Player->GameState = Gamestate.get();
  };
  // Set before the music and background are looked up, since LoadLevelMusic reads the name from
  // Map.
  Map = level.Map;
  Cam = level.Cam;
  LoadLevelMusic();
  BGImage = BackgroundOf(*Map);
  place(level, ActorList);
  Player = level.Player;
  Gamestate->Player = Player;
  // MapOn comes from the save. If the language has no title for it, the map's own is used, and the
  // message is then built around the title.
  const TLevelName name = LevelNameOf(Gamestate->MapOn, lang);
  Title = name.Title.empty() ? Map->Title : name.Title;
  Message = name.Message.empty() ? ReplaceInString(lang.MsgEnterMap, "%1", Title) : name.Message;
  LogWriteLine("Finished loading current level!");

  if (hasWorld) {
    LogWriteLine("Loading world map...");
    WorldMap = world.Map;
    WorldCam = world.Cam;
    WorldBGImage = BackgroundOf(*WorldMap);
    // Gamestate->Player is left on the level's player, because play resumes in the level and not
    // in the world.
    place(world, WorldActorList);
    WorldPlayer = world.Player;
    WorldmapTitle = lang.WorldmapTitle.empty() ? WorldMap->Title : lang.WorldmapTitle;
    WorldmapMessage =
        lang.WorldmapMessage.empty() ? ReplaceInString(lang.MsgEnterMap, "%1", WorldmapTitle) : lang.WorldmapMessage;
    LogWriteLine("Finished loading world map!");
  }
  // Set last, so PlayFrame takes its input from the keys. FreeGame cleared the demo stream and
  // none is opened here, so a loaded game is not recorded.
  GameType = GAMETYPE_PLAY;
  return 0;
}
