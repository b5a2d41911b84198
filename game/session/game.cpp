/*
 * Builds a session and holds small helpers for it: the test for normal play, the skill names, the
 * Christmas test and the message box. Create fills a fresh TGame step by step, and some steps rest
 * on earlier ones: IsXmas reads Config, and DemoX is worked out from the width of DemoPic.
 * DrawMessage needs Rend and ProgressPic, so it must not be called before Create has set both. No
 * level is loaded here; Create leaves Map and Player null, so IsInGame is false on a new session.
 */
#include "game/session/game.h"

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/message_list.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/config.h"
#include "engine/startup/log.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/high_score_list.h"
#include "platform/image.h"
#include "platform/system.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/level/map_item_dictionary.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace {

constexpr int kBoxWidth = 208;
constexpr int kBoxHeight = 64;

std::shared_ptr<TImage> Picture(const std::string& url) { return LoadImageChecked(url, -1, 1, 1); }

std::shared_ptr<TImage> Strip(const std::string& url, int w, int h, int count) {
  return LoadAnimImageChecked(url, w, h, 0, count, -1, 1, 1);
}

}  // namespace

TGame::TGame() : MakeObject(CreateObjectByClassID) {}
// Defined here because the header merely declares the classes behind the unique_ptr fields;
// destroying those fields needs the full types included above.
TGame::~TGame() = default;

std::unique_ptr<TGame> TGame::Create(TSettings* settings, TRenderer* renderer, TRessourceManager* resman,
                                     TNoiseMaker* noisemaker) {
  auto game = std::make_unique<TGame>();
  game->Config = settings;
  game->HighScores = THighScoreList::Create();
  LogWrite("Lade HighScores... ");
  game->HighScores->LoadFromFile();
  LogWriteLine("OK");
  game->MapItems = TMapItemDictionary::Create();
  game->MapItems->LoadDictionary();
  game->Rend = renderer;
  game->Snd = noisemaker;
  game->ResMan = resman;
  game->MessageList = TMessageList::Create(3, 180);
  RegisterLevelData();
  game->ColPics = LoadAnimImage("incbin::incbin/colpics.png", 16, 16, 0, 23);
  game->ProgressPic = Strip("Data/Graphics/progress.png", 48, 64, 6);
  game->DemoPic = Picture("Data/Graphics/demo.png");
  game->DemoX = static_cast<int32_t>((GlobalConsts.GR_WIDTH - ImageWidth(game->DemoPic)) / 2.0);
  // Asked once, after Config is set. Outside Christmas EggiePic is left null here, so code that
  // draws it must allow for that.
  if (game->IsXmas()) game->EggiePic = Strip("Data/Graphics/hats.png", 48, 36, 2);
  game->EnterLevelSound = resman->GetSound("Data/Sounds/enter_level");
  game->ShowStatusSound = resman->GetSound("Data/Sounds/status_show");
  game->HideStatusSound = resman->GetSound("Data/Sounds/status_hide");
  game->Gamestate = TGameState::Create();
  game->HUDPic = Picture("Data/Graphics/hud.png");
  game->HUDInts = Strip("Data/Graphics/hud_numbers.png", 8, 8, 11);
  game->StatusPic = Picture("Data/Graphics/status.png");
  game->StatusPressKeyPic = Picture(settings->Language->StatusPressImage);
  game->KeysPic = Strip("Data/Graphics/status_keys.png", 8, 8, 4);
  return game;
}

bool TGame::IsInGame() const { return Player && Map && GameType == GAMETYPE_PLAY; }

std::string TGame::GetSkillName(int32_t skill) const {
  const TLanguage& lang = *Config->Language;
  switch (skill) {
    case SKILL_EASY: return lang.SkillEasy;
    case SKILL_NORMAL: return lang.SkillNormal;
    case SKILL_HARD: return lang.SkillHard;
    default: return "???";
  }
}

// A non-zero xmasmode wins over the date; zero does not switch Christmas off but leaves it to the
// date. The first six characters are day and month, so the year plays no part.
bool TGame::IsXmas() const {
  if (Config && Config->xmasmode != 0) return true;
  const std::string day = CurrentDate().substr(0, 6);
  return day == "24 Dec" || day == "25 Dec" || day == "26 Dec";
}

// The text gets what the picture leaves free: with 48-pixel frames, 208 - 48 = 160 pixels. With
// pictureLeft the text starts at x + 48; otherwise it starts at x and the picture at x + 160.
int32_t TGame::DrawMessage(const std::string& text, int32_t frame, bool pictureLeft) {
  const float x = static_cast<float>(static_cast<int32_t>((GlobalConsts.GR_WIDTH - kBoxWidth) / 2.0));
  const float y = static_cast<float>(static_cast<int32_t>((GlobalConsts.GR_HEIGHT - kBoxHeight) / 2.0));
  const float w = static_cast<float>(ImageWidth(ProgressPic));
  Rend->DrawWindow(x, y, kBoxWidth, kBoxHeight);
  {
    TSavedColor saved(*Rend);
    Rend->SetColor16(GlobalConsts.WIN_TEXTCOLOR);
    Rend->DrawTxtRect(text, pictureLeft ? x + w : x, y, kBoxWidth - w, kBoxHeight, 1, 1);
  }
  Rend->DrawImg(ProgressPic, pictureLeft ? x : x + kBoxWidth - w, y, frame);
  return 0;
}
