// The keys outside the seven game inputs: pause, status screen, help, menu,
// the debug chord with its debug and tint keys, and the two debug overlays.
#include <malloc.h>

#include "engine/media/sound.h"
#include "engine/screen/message_list.h"
#include "engine/screen/renderer.h"
#include "engine/screen/saved_color.h"
#include "engine/startup/config.h"
#include "engine/startup/key_names.h"
#include "engine/startup/number_text.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/debug_keys.h"
#include "game/session/game.h"
#include "platform/font.h"
#include "platform/input.h"
#include "world/level/camera.h"
#include "world/objects/object_list.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace {

// Bytes the allocator has handed out and not had back (C++ has no collector
// whose figure this could be).
size_t MemoryInUse() {
  // The sum covers blocks in the heap arenas and large blocks mapped on their own; either figure
  // alone would miss part of the memory. The fields of mallinfo2 are size_t, so they do not wrap
  // at 2 GB as the int fields of mallinfo do.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace

// Returns 0 to go on, or a LOOP_ code that PlayFrame passes up to end the level loop. PlayFrame
// calls it while paused too, otherwise the pause key could not release the pause.
uint8_t TGame::GetAdditionalInput() {
  if (GameType != GAMETYPE_PLAY) {
    // The end of the demo is tested before the keys, so a key hit at that moment still counts as a
    // finished level and not as a call for the menu.
    if (!DemoStream || DemoStream->Eof()) return LOOP_LEVEL_DONE;
    return GetHitKey() != 0 ? LOOP_MENU : 0;
  }
  const TLanguage& lang = *Config->Language;
  uint8_t result = 0;
  // The chord is tested just while debug mode is off, so holding it does not repeat the message.
  // The flush comes before DebugKeys below, which would otherwise take the chord's own hits for
  // commands in the same frame.
  if (debugmode == 0 && DebugChordHeld()) {
    debugmode = 1;
    MessageList->Insert(lang.MsgDebug);
    FlushKeys();
  }
  if (debugmode) {
    result = DebugKeys();
    TintKeys();
  }
  if (KeyHit(PauseKey)) {
    // PlayFrame skips input and simulation while this is set but keeps drawing.
    paused = !paused;
    if (paused) Snd->Pause();
    else Snd->Resume();
  }
  if (KeyHit(Config->StatusKey)) ShowStatus();
  if (KeyHit(KEY_F1)) {
    Snd->StopMusic();
    result = LOOP_HELP;
  }
  // The later assignment wins: Escape overrides help and also a code returned by DebugKeys.
  if (KeyHit(KEY_ESCAPE)) result = LOOP_MENU;
  return result;
}

// Handles at most one key per call. Its result is 0 except for the level exit, whose code travels
// through GetAdditionalInput to the level loop.
uint8_t TGame::DebugKeys() {
  const TLanguage& lang = *Config->Language;
  auto post = [&](const std::string& text, bool on) {
    MessageList->Insert(text + " " + (on ? lang.MsgOn : lang.MsgOff));
  };
  auto flip = [](bool& b) { return b = !b; };
  // Toggles an integer flag and returns the new state: any nonzero value becomes 0, and 0 becomes
  // 1.
  auto flipInt = [](int32_t& v) { return (v = v ? 0 : 1) != 0; };
  const int key = FirstDebugKeyHit();
  switch (key) {
    case 'G': post(lang.MsgGodmode, flipInt(Gamestate->GodMode)); break;
    case 'C': {
      const bool on = flipInt(drawstats);
      const int32_t h = static_cast<int32_t>(GlobalConsts.GR_HEIGHT);
      // The view is shortened to make room for the panel of DrawCoordinates. With a height of 240
      // the camera gets 196 rows, and the panel begins at 203.
      Cam->SetRes(static_cast<int32_t>(GlobalConsts.GR_WIDTH), on ? h - 44 : h);
      post(lang.MsgCoords, on);
      break;
    }
    case 'F': post(lang.MsgFramerate, flipInt(drawfps)); break;
    case KEY_F(2):
      Snd->Pause();
      MessageList->Insert(lang.MsgSoundPause);
      break;
    case KEY_F(3):
      Snd->Resume();
      MessageList->Insert(lang.MsgSoundResume);
      break;
    case 'B': post("DrawBack", flip(drawback)); break;
    case 'N': post(lang.MsgDrawMap, flip(drawunder)); break;
    case 'M': post(lang.MsgDrawOver, flip(drawover)); break;
    case 'O': post(lang.MsgDrawObjects, flip(drawobjects)); break;
    case 'Z': post(lang.MsgDrawGrid, flip(drawgrid)); break;
    case 'S': {
      // LevelLoop stored the normal limit in maxframes, so equality means normal speed and this
      // press slows to 1. Any other limit goes back to normal.
      const bool on = Rend->FrameLimit == maxframes;
      Rend->SetFrameLimit(on ? 1 : maxframes);
      post(lang.MsgSlomo, on);
      break;
    }
    case 'I':
      MessageList->Insert(lang.MsgFreeItems);
      Gamestate->AddAmmo(5);
      Gamestate->AddScore(3000);
      Gamestate->Keys = 255;
      break;
    case 'R':
      DrawLevel(true);
      MessageList->Insert(lang.MsgRestartMap);
      // The restart may leave no player. The 0 returned afterwards leads PlayFrame to its
      // LevelHasPlayer check before it touches Player.
      RestartLevel();
      break;
    // The code is narrowed to a byte, so exit codes must stay within 0 to 255; 256 would arrive as
    // 0 and mean go on.
    case 'E': return static_cast<uint8_t>(ExitLevel());
    default: break;
  }
  return 0;
}

void TGame::TintKeys() {
  // Plus wins when both keys are held. The test is for held keys, so a colour moves by one per
  // frame, and 0 to 255 takes 255 frames.
  const int step = KeyDown(KEY_NUMADD) ? 1 : KeyDown(KEY_NUMSUBTRACT) ? -1 : 0;
  if (step != 0) {
    // Bytes wrap: 255 + 1 is 0.
    if (KeyDown(KEY_NUM0 + 1)) SRed = static_cast<uint8_t>(SRed + step);
    else if (KeyDown(KEY_NUM0 + 2)) SGreen = static_cast<uint8_t>(SGreen + step);
    else if (KeyDown(KEY_NUM0 + 3)) SBlue = static_cast<uint8_t>(SBlue + step);
  }
  const TLanguage& lang = *Config->Language;
  if (KeyHit(KEY_NUMDIVIDE)) {
    // Any mode other than 4 returns to 4, so the key alternates between the two modes.
    BlendMode = BlendMode == 4 ? 5 : 4;
    MessageList->Insert(lang.MsgBlendMode + " " + (BlendMode == 5 ? lang.MsgShadeblend : lang.MsgLightblend));
  }
  if (KeyHit(KEY_NUMMULTIPLY)) {
    SRed = SGreen = SBlue = 0;
    BlendMode = 4;
  }
}

void TGame::DrawCoordinates() {
  const float w = GlobalConsts.GR_WIDTH, h = GlobalConsts.GR_HEIGHT;
  TSavedColor saved(*Rend);
  Rend->DrawWindow(7, h - 37, w - 14, 30);
  Rend->SetColor16(GlobalConsts.WIN_TEXTCOLOR);
  Rend->DrawTxt("Cam:  X=" + std::to_string(Cam->X) + " Y=" + std::to_string(Cam->Y) + " RGB=" +
                    std::to_string(SRed) + " " + std::to_string(SGreen) + " " + std::to_string(SBlue),
                10, h - 37);
  Rend->DrawTxt("Zolt: X=" + FormatFloatText(Player->PosX) + " Y=" + FormatFloatText(Player->PosY) +
                    " VY=" + FormatFloatText(Player->VelY) + " Action=" + std::to_string(Player->Action) +
                    " Do=" + std::to_string(Player->Do),
                10, h - 27);
  Rend->DrawTxt("Actors: " + std::to_string(ActorList->Count()) + "; Mem-Use:" + std::to_string(MemoryInUse()),
                10, h - 17);
}

void TGame::DrawFrameRate() {
  const std::string text = std::to_string(Rend->FrameRate);
  // The start moves left as the text widens, keeping 17 pixels between the end of the text width
  // and the screen edge: on a 320 pixel screen, 24 pixels of text start at 279.
  Rend->DrawMsgEx(text, GlobalConsts.GR_WIDTH - static_cast<float>(TextWidth(text) + 17), 7, 5, 0);
}
