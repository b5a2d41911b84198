#include "game/session/game.h"

#include "engine/message_list.h"
#include "game/session/high_score_list.h"
#include "world/camera.h"
#include "world/game_state.h"
#include "world/level_map.h"
#include "world/map_item_dictionary.h"
#include "world/object_list.h"
#include "world/player.h"

TGame::TGame() = default;
TGame::~TGame() = default;

std::unique_ptr<TGame> TGame::Create(TSettings* settings, TRenderer* renderer, TRessourceManager* resman,
                                     TNoiseMaker* noisemaker) {
  auto game = std::make_unique<TGame>();
  game->Config = settings;
  game->HighScores = THighScoreList::Create();
  game->HighScores->LoadFromFile();
  game->MapItems = TMapItemDictionary::Create();
  game->MapItems->LoadDictionary();
  game->Rend = renderer;
  game->Snd = noisemaker;
  game->ResMan = resman;
  game->MessageList = TMessageList::Create(3, 180);
  game->Gamestate = TGameState::Create();
  return game;
}

bool TGame::IsInGame() const { return Player && Map && GameType == GAMETYPE_PLAY; }
bool TGame::NewGame(int32_t, uint8_t) { return false; }
bool TGame::LoadLevelNumber(int32_t, bool, bool, bool, uint8_t) { return false; }
bool TGame::LoadLevel(const std::string&, bool, bool, bool, uint8_t, const std::string&) { return false; }
int32_t TGame::LeaveWorldMap(int32_t) { return 0; }
int32_t TGame::ReturnToWorldMap(bool) { return 0; }
int32_t TGame::NextLevel() { return 0; }
int32_t TGame::RestartLevel() { return 0; }
int32_t TGame::ExitLevel() { return 0; }
int32_t TGame::ConvertLevelActors() { return 0; }
int32_t TGame::FreeLevel(bool) { return 0; }
int32_t TGame::FreeGame() { return 0; }
std::string TGame::GetSkillName(int32_t) const { return "???"; }
bool TGame::IsXmas() const { return false; }
int32_t TGame::DrawMessage(const std::string&, int32_t, bool) { return 0; }
int32_t TGame::LevelLoop(bool) { return LOOP_MENU; }
void TGame::GetPlayerInput(bool& right, bool& left, bool& up, bool& down, bool& jump, bool& pogo, bool& fire) {
  right = left = up = down = jump = pogo = fire = false;
}
void TGame::CheckCollisions() {}
uint8_t TGame::GetAdditionalInput() { return 0; }
void TGame::FixCamera() {}
void TGame::DrawLevel(bool) {}
void TGame::DrawParallaxBackground() {}
void TGame::DrawBackgroundLayer() {}
void TGame::DrawMainLayer() {}
void TGame::DrawForegroundLayer(bool) {}
void TGame::DrawActors(bool, bool) {}
void TGame::DrawHUD(int32_t, int32_t) {}
void TGame::DrawHudInt(int32_t, int32_t, int32_t, int32_t) {}
void TGame::DrawHighScores() {}
void TGame::DrawMessages() {}
void TGame::DrawStatusScreen(int32_t, int32_t) {}
void TGame::ShowStatus() {}
int32_t TGame::SaveGame(const std::string&, int32_t) { return 0; }
int32_t TGame::LoadGame(int32_t) { return 0; }
int32_t TGame::StartDemoRecording() { return 0; }
bool TGame::PlayDemo(const std::string&) { return false; }
bool TGame::AskRestart() { return true; }
bool TGame::ShowHighScores(bool) { return false; }
