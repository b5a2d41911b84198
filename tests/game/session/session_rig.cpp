/*
 * Builds a game by hand on services the rig owns, handing it plain pointers to them. Play frees
 * the level before, takes over one made in code, lists its actor cells and lets the game make
 * objects from them with MakeTestObject and the map items. Items beyond the constructor's two must
 * therefore be added before Play.
 */
#include "tests/game/session/session_rig.h"

#include "engine/screen/message_list.h"
#include "engine/text/language.h"
#include "game/session/high_score_list.h"
#include "tests/support/renderer_screen.h"
#include "tests/world/objects/test_objects.h"
#include "world/level/camera.h"
#include "world/level/map_item_dictionary.h"
#include "world/objects/object_list.h"
#include "world/state/game_input.h"
#include "world/state/game_state.h"

// Packs the seven keys of one call into a single byte, so Inputs grows by one entry a call.
int TTestPlayer::ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) {
  TGameInput in;
  in.Right = right, in.Left = left, in.Up = up, in.Down = down, in.Jump = jump, in.Pogo = pogo, in.Fire = fire;
  Inputs.push_back(in.ToByte());
  return 0;
}

namespace {

template <class T>
std::shared_ptr<TLevelObject> WithClass(int classID) {
  auto o = std::make_shared<T>();
  o->ClassID = classID;
  return o;
}

}  // namespace

std::shared_ptr<TLevelObject> MakeTestObject(int classID) {
  switch (classID) {
    case 1:
    case 2: return std::make_shared<TTestPlayer>(classID);
    case 3: return WithClass<TTestActor>(classID);
    case 30:
    case 34: return WithClass<TTestPhysics>(classID);
    case 500: return WithClass<TTestVisible>(classID);
    default: return nullptr;
  }
}

TSessionRig::TSessionRig(const std::string& script)
    : Rend(OpenRendererScreen(script)), Snd(TNoiseMaker::Create()), ResMan(TRessourceManager::Create()) {
  Settings.Language = std::make_unique<TLanguage>();
  Settings.Language->LoadLanguage("");
  Settings.UpKey = 38, Settings.DownKey = 40, Settings.LeftKey = 37, Settings.RightKey = 39;
  Settings.JumpKey = 162, Settings.PogoKey = 164, Settings.FireKey = 32, Settings.StatusKey = 13;
  Settings.HudEnabled = 1;
  Game = std::make_unique<TGame>();
  Game->Config = &Settings;
  Game->Rend = Rend.get();
  Game->Snd = Snd.get();
  Game->ResMan = ResMan.get();
  Game->MessageList = TMessageList::Create(3, 180);
  Game->Gamestate = TGameState::Create();
  Game->Gamestate->Init(2);
  Game->HighScores = THighScoreList::Create();
  Game->HighScores->LoadDefaults();
  Game->MapItems = TMapItemDictionary::Create();
  Game->MakeObject = MakeTestObject;
  Items({{1, 1, 1, 7}, {2, 2, 1, 7}});
}

// Frees the level while the services still exist; Game is declared after them and so is destroyed
// before them.
TSessionRig::~TSessionRig() {
  if (Game->Gamestate) Game->FreeLevel();
}

// Each row needs four values and a number of at least 0. The number is the index: item 30 in a
// list of 3 grows it to 31, with the new slots between left null. A repeated number replaces the
// earlier item.
void TSessionRig::Items(const std::vector<std::vector<int32_t>>& items) {
  auto& d = *Game->MapItems;
  for (const auto& i : items) {
    if (i[0] >= static_cast<int32_t>(d.Items.size())) d.Items.resize(i[0] + 1);
    d.MaxItem = std::max(d.MaxItem, i[0]);
    auto item = std::make_unique<TMapItem>();
    item->Number = i[0];
    item->ACID = i[1];
    item->Direction = i[2];
    item->Skill = static_cast<uint8_t>(i[3]);
    d.Items[i[0]] = std::move(item);
  }
}

void TSessionRig::Play(TTinyLevel level, int32_t mapOn) {
  TGame& g = *Game;
  g.FreeLevel();
  std::shared_ptr<TLevelMap> map = std::move(level.Map);
  for (int32_t y = 0; y < map->MapHeight; ++y)
    for (int32_t x = 0; x < map->MapWidth; ++x)
      if (const int32_t v = map->InfoLayer[x][y]; v > 0 && v < 0x01000000) map->ActorList.push_back({x, y, v});
  g.Map = map;
  g.Cam = std::make_shared<TCamera>();
  g.Cam->SetRes(320, 240);
  // The camera counts pixels and a tile is 16 wide: 20 x 15 tiles give 320 x 240, exactly the view
  // set above.
  g.Cam->SetMap(map->MapWidth * 16, map->MapHeight * 16);
  g.ActorList = std::make_shared<TObjectList>();
  g.ConvertLevelActors();
  // A level without a player item has nobody to link here.
  if (g.Player) g.Player->GameState = g.Gamestate.get();
  g.Gamestate->Player = g.Player;
  g.Gamestate->MapOn = mapOn;
}

// The cast is unchecked: it needs a level with a player, and it holds because MakeTestObject makes
// its players as TTestPlayer.
TTestPlayer& TSessionRig::Hero() const { return static_cast<TTestPlayer&>(*Game->Player); }

TTinyLevel FloorLevel(int32_t width, int32_t height) {
  TTinyLevel level(width, height);
  // For 20 x 15 this puts tile 1 in columns 0 to 19 of row 14.
  level.Row(0, width - 1, height - 1, 1);
  return level;
}
