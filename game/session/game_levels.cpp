// Starting games, loading levels with the loading box, turning actor records
// into objects, and dropping levels and games.
#include <malloc.h>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/log.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/game.h"
#include "game/session/level_files.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/level/map_item_dictionary.h"
#include "world/objects/actor.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace {

constexpr int kProgressX = 56;
constexpr int kProgressY = 88;
// Milliseconds a loading step stays visible, even when the step itself takes no time.
constexpr int kProgressPause = 80;
// Past the enter-level sound's own length: a device that never reports the
// end of the sound must not hold the game.
constexpr int kSoundWaitMargin = 500;
// Compared with the class number that MapItems gives for a record, so it must agree with the
// numbering there.
constexpr int kClassAmmo = 30;

// Length over rate, in milliseconds: 66150 samples at 44100 Hz give 1500. The product is 64 bits
// wide because 32 would overflow after about 48 seconds at that rate. A missing sound or a rate of
// 0 gives 0, which also avoids dividing by zero.
int SoundMillis(const TSoundPtr& sound) {
  if (!sound || !sound->Sample || sound->Sample->Hz() <= 0) return 0;
  return static_cast<int>(int64_t{sound->Sample->Length()} * 1000 / sound->Sample->Hz());
}

// What the allocator holds for the program, in bytes.
size_t AllocatorHeld() {
  // Unlike a count of bytes in use, this includes free blocks the allocator has kept, which is
  // what malloc_trim can reduce.
  const struct mallinfo2 info = mallinfo2();
  return info.arena + info.hblkhd;
}

}  // namespace

// FreeGame comes first because it closes the demo stream and drops the old level and world.
// Recording starts only after a successful load, so a failed one leaves no stream open.
bool TGame::NewGame(int32_t level, uint8_t skill) {
  FreeGame();
  GameType = GAMETYPE_PLAY;
  const bool r = LoadLevelNumber(level, true, false, true, skill);
  if (r) StartDemoRecording();
  return r;
}

bool TGame::LoadLevelNumber(int32_t index, bool initState, bool demo, bool progress, uint8_t skill) {
  const TLevelName name = LevelNameOf(index, *Config->Language);
  const bool r = LoadLevel("Data/Levels/" + name.File + ".map", initState, demo, progress, skill, name.Message);
  // LoadLevel has already set the title from the map. A name from the language replaces it, and an
  // empty one leaves it as it is.
  if (!name.Title.empty()) Title = name.Title;
  if (!name.Message.empty()) Message = name.Message;
  // Has to follow LoadLevel, which ends by setting MapOn to MAPON_FILE. LoadGame later uses the
  // number to find the level's title and message again.
  Gamestate->MapOn = index;
  return r;
}

// Draws over the present picture without clearing it, so DrawLoadingBox must have run before.
void TGame::ShowProgress(int32_t frame) {
  Rend->DrawImg(ProgressPic, kProgressX, kProgressY, frame);
  if (EggiePic) Rend->DrawImg(EggiePic, kProgressX, kProgressY, 1);
  Rend->Refresh();
  DelayMillisecs(kProgressPause);
}

void TGame::DrawLoadingBox(const std::shared_ptr<TImage>& backdrop, const std::string& text) {
  // The box is drawn and shown twice, so that both pictures hold it if the screen alternates
  // between two buffers. ShowProgress then adds to either one.
  for (int i = 0; i < 2; ++i) {
    ClearScreen();
    Rend->DrawImgUnscaled(backdrop, 0, 0);
    DrawMessage(text, 0, true);
    if (EggiePic) Rend->DrawImg(EggiePic, kProgressX, kProgressY, 1);
    Rend->Refresh();
  }
}

void TGame::LoadLevelMusic() {
  Snd->LoadMusic(Map->Music.empty() ? nullptr : ResMan->GetSound("Data/Music/" + Map->Music, SOUND_LOOP));
}

std::shared_ptr<TImage> TGame::BackgroundOf(const TLevelMap& map) const {
  // Null stands for a map that names no background.
  return map.Background.empty() ? nullptr : ResMan->GetImage("Data/Graphics/Backgrounds/" + map.Background + ".png");
}

// Replaces the current level step by step, with pictures of the progress if asked. False means the
// map gave no player; the new map and objects are then still in place, so callers have to check
// before playing.
bool TGame::LoadLevel(const std::string& file, bool initState, bool demo, bool progress, uint8_t skill,
                      const std::string& message) {
  const TLanguage& lang = *Config->Language;
  FreeLevel();
  CurrentLevel = file;
  auto backdrop = CreateImage(GraphicsWidth(), GraphicsHeight(), 1);
  // Keeps what is on screen now, so the box can be redrawn over it after each clear.
  GrabScreenToImage(backdrop, 0, 0);
  std::string text = demo ? lang.MsgDemo : message;
  Snd->StopMusic();
  bool soundPlayed = false;
  // With a text at hand the box appears before the map is read. Without one the text needs the
  // map's title, so box and sound wait until after the read.
  if (progress && !text.empty()) {
    DrawLoadingBox(backdrop, text);
    Snd->Resume();
    Snd->PlaySnd(EnterLevelSound);
    soundPlayed = true;
    DelayMillisecs(kProgressPause);
  }

  Map = TLevelMap::Create();
  Map->LoadLevel(file, true);
  Title = Map->Title;
  if (message.empty() && !demo) {
    text = ReplaceInString(lang.MsgEnterMap, "%1", Map->Title);
    Message = text;
  }
  if (progress) {
    DrawLoadingBox(backdrop, text);
    // The sound plays once, whichever of the two places showed the box first.
    if (!soundPlayed) {
      Snd->Resume();
      Snd->PlaySnd(EnterLevelSound);
    }
    DelayMillisecs(kProgressPause);
    ShowProgress(1);
  }

  BGImage = BackgroundOf(*Map);
  Map->LoadTileset();
  Cam = std::make_shared<TCamera>();
  Cam->SetRes(static_cast<int32_t>(GlobalConsts.GR_WIDTH), static_cast<int32_t>(GlobalConsts.GR_HEIGHT));
  // The camera works in pixels: 100 columns of 16 make a width of 1600.
  Cam->SetMap(Map->MapWidth * GlobalConsts.TILE_WIDTH, Map->MapHeight * GlobalConsts.TILE_HEIGHT);
  Cam->SetCamX(0, true);
  Cam->SetCamY(0, true);
  Cam->Active = 1;
  if (progress) ShowProgress(2);

  LoadLevelMusic();
  if (progress) ShowProgress(3);

  // Map, camera and list must exist by now, because Init hands the objects plain pointers to them.
  ActorList = std::make_shared<TObjectList>();
  if (IsXmas()) AddSnowMaker();
  // Comes before the conversion, which selects records by the skill and ammo in the game state.
  if (initState) Gamestate->Init(skill);
  ConvertLevelActors();
  // FreeLevel cleared Player, so null here means that this map's records produced none.
  if (!Player) {
    Rend->ShowMsg(lang.ErrorNoPlayer, 1);
    FlushKeys();
    return false;
  }
  Player->GameState = Gamestate.get();
  if (progress) ShowProgress(4);
  FixCamera();
  if (progress) {
    for (int i = 0; i < 2; ++i) {
      Rend->DrawImg(ProgressPic, kProgressX, kProgressY, 5);
      if (EggiePic) Rend->DrawImg(EggiePic, kProgressX, kProgressY, 1);
      if (i == 0) Rend->Refresh();
    }
    DelayMillisecs(kProgressPause);
    // The wait ends with the sound, or at this deadline: a sound of 1500 ms is given 2000 ms at
    // most.
    const int until = MillisecsNow() + SoundMillis(EnterLevelSound) + kSoundWaitMargin;
    while (ChannelPlaying(Snd->SoundChannel) && MillisecsNow() < until) DelayMillisecs(10);
  }
  Gamestate->Player = Player;
  Gamestate->MapOn = MAPON_FILE;
  return true;
}

// Turns the map's records into live objects. A record that is filtered out, or for which no object
// is made, is passed over without an error.
int32_t TGame::ConvertLevelActors() {
  const TGlobalConsts& g = GlobalConsts;
  for (const TActor2& record : Map->ActorList) {
    const int32_t id = record.ID;
    // A number with anything in its top byte is not converted. The shift is unsigned, so negative
    // numbers such as -1 are caught as well.
    if ((static_cast<uint32_t>(id) >> 24) != 0) continue;
    if (!MapItems->ItemAcceptsSkill(id, Gamestate->Skill)) continue;
    const int32_t classID = MapItems->GetACID(id);
    std::shared_ptr<TLevelObject> object = MakeObject ? MakeObject(classID) : nullptr;
    if (!object) continue;
    // Ammo with a nonzero direction is left out once the player holds DEF_AMMO or more; with
    // direction 0 it is placed regardless.
    if (classID == kClassAmmo && MapItems->GetDirection(id) != 0 && Gamestate->Ammo >= g.DEF_AMMO) continue;
    object->Init(Map.get(), Snd, Cam.get(), ResMan, ActorList.get());
    object->LoadSounds();
    object->LoadSprites();
    // The object stands at the middle of its tile's width and on its bottom pixel row. With tiles
    // of 16, column 3 gives X 56 and row 3 gives Y 63.
    object->X = static_cast<int32_t>(static_cast<float>(g.TILE_WIDTH) * (static_cast<float>(record.PosX) + 0.5f));
    object->Y = (record.PosY + 1) * g.TILE_HEIGHT - 1;
    if (auto actor = std::dynamic_pointer_cast<TActor>(object)) actor->Direction = MapItems->GetDirection(id);
    // Runs after position and direction are set, so it can work from the final values.
    if (auto physics = std::dynamic_pointer_cast<TPhysicsObject>(object)) physics->Prep();
    if (auto player = std::dynamic_pointer_cast<TPlayer>(object)) {
      if (Player) Player->Free();  // an earlier player is dropped
      Player = player;
    } else {
      ActorList->Add(object);
    }
  }
  // Added after the loop, so just the last player found enters the list, behind the other
  // converted objects.
  if (Player) ActorList->Add(Player);
  return 0;
}

int32_t TGame::FreeLevel(bool) {
  // Free only drops an object's links, so an object reached through several
  // owners (the game state, the world fields) may get it more than once;
  // the memory goes with the last reference.
  if (Player) Player->Free();
  // ConvertLevelActors and LoadLevel rely on this null: a leftover player would be taken for one
  // from the new map.
  Player = nullptr;
  if (ActorList) ActorList->ForEach([](const std::shared_ptr<TLevelObject>& o) { o->Free(); });
  ActorList = nullptr;
  Map = nullptr;
  return 0;
}

// A null WorldMap is how PlayFrame and SaveGame tell that no world map is held, so it must be
// cleared together with the player and list.
void TGame::FreeWorldMap() {
  if (WorldPlayer) WorldPlayer->Free();
  WorldPlayer = nullptr;
  if (WorldActorList) WorldActorList->ForEach([](const std::shared_ptr<TLevelObject>& o) { o->Free(); });
  WorldActorList = nullptr;
  WorldMap = nullptr;
}

int32_t TGame::FreeGame() {
  LogWrite("FreeGame() called... ");
  if (DemoStream) DemoStream->Close();
  DemoStream = nullptr;
  FreeLevel(true);
  Gamestate->Free();
  FreeWorldMap();
  // C++ has no collector: report what handing the allocator's free memory
  // back to the system released.
  const size_t before = AllocatorHeld();
  // Comes after the levels are dropped, when their memory is free to go back. The figures on
  // either side measure just this call, not the whole release.
  malloc_trim(0);
  const size_t after = AllocatorHeld();
  // The figures are unsigned, so without the comparison a growth between them would wrap to a huge
  // number.
  LogWriteLine("GC collected " + std::to_string(before > after ? before - after : 0) + " bytes.");
  return 0;
}
