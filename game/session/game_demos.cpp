// Demo recording and playback, the death dialog and the high-score screen.
#include <algorithm>

#include "engine/gui/widgets.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/config.h"
#include "engine/startup/key_names.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/game.h"
#include "game/session/high_score_list.h"
#include "game/session/level_files.h"
#include "game/session/record_reader.h"
#include "game/session/stored_path.h"
#include "platform/filesystem.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/text.h"
#include "world/level/level_map.h"
#include "world/state/game_state.h"

namespace {

constexpr int kDialogHeight = 64;
// Half a blink: the selection outline has one colour for frames 0 to 29 and the other for 30 to
// 59.
constexpr int kBlinkFrames = 30;
constexpr int32_t kFrameWidth = 7;  // of a bevelled window, on each side

}  // namespace

// The header is the path's length, the path, then the game state, the order in which StartPlayback
// takes them back. CurrentLevel and Gamestate must therefore be set before the call. If the file
// cannot be opened, DemoStream stays null and the game goes on unrecorded.
int32_t TGame::StartDemoRecording() {
  const std::string path = StoredPathForm(CurrentLevel, AppDir());
  DemoStream = BigEndianStream(WriteFile("demo.dmo"));
  if (!DemoStream) return 0;
  DemoStream->WriteInt(static_cast<int32_t>(path.size()));
  DemoStream->WriteString(path);
  Gamestate->WriteState(DemoStream);
  return 0;
}

bool TGame::StartPlayback(const std::string& file, uint8_t gameType, bool progress) {
  TRecordReaderPtr demo = OpenRecordFile(file);
  if (!demo) return false;
  // The same reader under two names: ReadState goes on where ReadRecordText stopped, and the play
  // bytes follow after that.
  DemoStream = demo;
  GameType = gameType;
  auto refuse = [this] {
    FreeGame();
    return false;
  };
  // The level must be one of the episode's: a demo names it, and for a
  // numbered level its number too.
  std::string stored;
  if (!ReadRecordText(*demo, stored)) return refuse();
  const std::string level = AcceptedLevelPath(stored);
  // The length is checked before Gamestate is touched, so a file cut off inside the state record
  // is refused instead of being read halfway.
  if (level.empty() || demo->Left() < TGameState::kRecordBytes) return refuse();
  Gamestate->Init(SKILL_NORMAL);
  Gamestate->ReadState(DemoStream);
  const int32_t on = Gamestate->MapOn;
  bool loaded = false;
  // A level played from a file is loaded by its stored path. For a numbered level that path had to
  // pass the check above, but the file loaded comes from MapOn, so its existence is tested
  // separately.
  if (on == MAPON_FILE) {
    loaded = LoadLevel(level, false, true, progress, Gamestate->Skill, "");
  } else {
    if (GetFileType("Data/Levels/" + LevelNameOf(on, *Config->Language).File + ".map") != 1) return refuse();
    loaded = LoadLevelNumber(on, false, true, progress, Gamestate->Skill);
  }
  return loaded ? true : refuse();
}

// False also covers a demo that could not be started, not just one that ran to its end.
bool TGame::PlayDemo(const std::string& file) {
  FreeGame();
  if (!StartPlayback(file, GAMETYPE_DEMO, true)) return false;
  const int32_t r = LevelLoop(true);
  FreeGame();
  return r == LOOP_MENU;
}

bool TGame::AskRestart() {
  // A playback shows no dialog: it takes the byte that the recording wrote at this same point, 1
  // for another try and 0 for the map. Reading it anywhere else would shift the input bytes behind
  // it. Without a stream the answer is no.
  if (GameType != GAMETYPE_PLAY) return DemoStream && DemoStream->ReadByte() != 0;
  const TLanguage& lang = *Config->Language;
  const TGlobalConsts& g = GlobalConsts;
  // Drops hits left over from play; an Enter still waiting would answer the dialog in its first
  // frame.
  FlushKeys();
  FlushMouse();
  const std::string exitText = ReplaceInString(lang.MsgExitToMap, "%1", WorldmapTitle);
  // As wide as its widest row, the level's title included, but never past the screen.
  const int32_t widest =
      std::max({TextWidth(lang.MsgDied), TextWidth(Title), TextWidth(lang.MsgTryAgain), TextWidth(exitText)});
  // On a screen 320 wide, a widest row of 200 gives a window of 214, and no title can push it past
  // 306.
  const int32_t w = std::min(widest + 14, static_cast<int32_t>(g.GR_WIDTH) - 2 * kFrameWidth);
  const float x = static_cast<float>(static_cast<int32_t>((g.GR_WIDTH - w) / 2.0));
  const float y = static_cast<float>(static_cast<int32_t>((g.GR_HEIGHT - kDialogHeight) / 2.0));
  const float fw = static_cast<float>(w);
  int sel = 0, blink = 0;
  for (;;) {
    DrawLevel(false);
    {
      TSavedColor saved(*Rend);
      Rend->DrawWindow(x, y, fw, kDialogHeight);
      Rend->SetColor16(blink < kBlinkFrames ? 1 : 12);
      // Row 0 is framed at y + 35 and row 1 at y + 49, around the texts at y + 37 and y + 51. The
      // second rectangle, two pixels smaller on each side, leaves a two-pixel outline of the
      // first.
      Rend->DrawRec(x + 4, y + 35 + 14 * sel, fw - 8, 14);
      Rend->SetColor16(g.WIN_BACKCOLOR);
      Rend->DrawRec(x + 6, y + 37 + 14 * sel, fw - 12, 10);
      Rend->SetColor16(g.WIN_TEXTCOLOR);
      Rend->DrawTxtCentered(lang.MsgDied, y + 3);
      Rend->DrawTxtRect(Title, x, y + 13, fw, 20, 1, 1);
      Rend->DrawTxtCentered(lang.MsgTryAgain, y + 37);
      Rend->DrawTxtCentered(exitText, y + 51);
    }
    Rend->Refresh();
    if (KeyHit(KEY_UP) || KeyHit(KEY_DOWN)) {
      sel = 1 - sel;
    } else if (KeyHit(KEY_ENTER)) {
      const bool again = sel == 0;
      if (DemoStream) DemoStream->WriteByte(again ? 1 : 0);
      return again;
    }
    blink = (blink + 1) % (2 * kBlinkFrames);
  }
}

bool TGame::ShowHighScores(bool enterName) {
  const TGlobalConsts& g = GlobalConsts;
  // Kept now because StartPlayback overwrites Gamestate with the state stored in the demo.
  const int32_t last = Gamestate->Score;
  if (DemoStream) DemoStream->Close();
  DemoStream = nullptr;
  FreeLevel(false);
  // The ended game's world map goes too: the demo behind the table must play
  // as in the title cycle, where no death asks the dialog and no exit leads
  // back to a world map.
  FreeWorldMap();
  if (!StartPlayback("Data/Demos/highscore.dmo", GAMETYPE_HIGHSCORES, false)) return false;
  FixCamera();
  if (enterName && HighScores->IsHighScore(last)) {
    // The entry goes in with an empty name first, so the table drawn below already has its row.
    // The edit field is laid over that row: rank 0 is the top one, each further rank one
    // TILE_HEIGHT lower. SetName then fills in the typed text at the same rank.
    const int32_t rank = HighScores->Insert("", last, 0);
    DrawParallaxBackground();
    DrawBackgroundLayer();
    DrawMainLayer();
    DrawHighScores();
    std::unique_ptr<TEdit> edit =
        TEdit::Create(g.HS_NAMES_X, g.HS_NAMES_Y + g.TILE_HEIGHT * rank, g.HS_NAMES_WIDTH, 10,
                      static_cast<int32_t>(Rend->PaletteColor(g.HS_TEXT_COLOR)),
                      static_cast<int32_t>(Rend->PaletteColor(g.HS_BACK_COLOR)), *Rend);
    edit->EditText();
    HighScores->SetName(edit->Text, rank);
  }
  const int32_t r = LevelLoop(false);
  FreeGame();
  return r == LOOP_MENU;
}
