// The frame loop of play: input, collisions, the camera, the objects, the
// queued actions, the extra keys, drawing, the level exit and death.
#include "engine/media/sound.h"
#include "engine/screen/message_list.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/log.h"
#include "engine/startup/number_text.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/collision_pass.h"
#include "game/session/game.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/objects/ai_actor.h"
#include "world/objects/object_list.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace {

constexpr int kFadeFrames = 20;
// PlayFrame compares the player's action with this to keep a dying player from leaving the level.
constexpr int32_t kActionDying = 6;
constexpr int kProgressDone = 5;

}  // namespace

// Plays frames until one returns a nonzero code, then hands that code to the caller. Sound,
// pending input and the frame limit are put in order on the way out, whatever the reason for
// leaving.
int32_t TGame::LevelLoop(bool fadeIn) {
  const bool hud = Config->HudEnabled != 0;
  const int started = MillisecsNow();
  LogWriteLine("Starte Level-Loop...");
  FlushKeys();
  FlushMouse();
  paused = false;
  // DebugKeys compares against this value to toggle slow motion, and the loop restores it at the
  // end, so slow motion does not outlast the level.
  maxframes = Rend->FrameLimit;
  UseJoystick = JoystickCount() > 0;
  Snd->PlayMus();
  DrawLevel(hud);
  if (fadeIn) Rend->FadeIn(kFadeFrames);

  // PlayFrame uses Player without a null test, so a level without one must end before its first
  // frame.
  int32_t result = LevelHasPlayer() ? 0 : LOOP_LEVEL_DONE;
  while (result == 0) result = PlayFrame(hud);

  Rend->SetFrameLimit(maxframes);
  DrawLevel(hud);
  Snd->StopAll();
  FlushKeys();
  FlushMouse();
  // The way to the menu skips the fade, leaving the level just drawn on screen.
  if (result != LOOP_MENU) Rend->FadeOut(kFadeFrames);
  LogWriteLine("Level-Loop nach " + std::to_string((MillisecsNow() - started) / 1000) + " Sekunden verlassen...");
  return result;
}

// Plays one frame and returns 0 to go on. Anything that may replace the level is followed by a
// LevelHasPlayer check, since the code after it uses Player and Map directly.
int32_t TGame::PlayFrame(bool hud) {
  const TLanguage& lang = *Config->Language;
  // A frame nobody sees (headless, no snap due) is simulated alike but not painted.
  const bool watched = FrameIsWatched();
  if (watched) ClearScreen();
  if (!paused) {
    // Input is neither read nor recorded while paused, so a demo holds one byte per simulated
    // frame and no bytes for the pause.
    ActOnInput(*Player, GetPlayerInput());
    SimulateObjects();
    // One action is taken per frame; further ones wait for the next.
    if (Gamestate->ActionQueue && Gamestate->ActionQueue->Length > 0) {
      const std::string action = Gamestate->ActionQueue->Remove();
      const size_t space = action.find(' ');
      // "ENTER 5" leaves the world map for level 5. Any other text, including "ENTER" without a
      // space, is shown as a message.
      if (space != std::string::npos && action.substr(0, space) == "ENTER") {
        const int32_t level = ParseIntText(action.substr(space + 1));
        DrawLevel(false);
        LeaveWorldMap(level);
        if (!LevelHasPlayer()) return LOOP_LEVEL_DONE;
      } else {
        // The message is shown even in an unwatched frame, whose screen has not been cleared yet.
        if (!watched) ClearScreen();
        DrawLevel(hud);
        DrawMessage(action, kProgressDone, true);
        Rend->Refresh();
        // A key hit before the box appeared (an arrow still counted from
        // play) must not close it unread.
        FlushKeys();
        WaitForKey();
      }
    }
  }

  const uint8_t extra = GetAdditionalInput();
  if (extra != 0) return extra;
  // A debug key may have restarted the level during the call above.
  if (!LevelHasPlayer()) return LOOP_LEVEL_DONE;

  if (watched) {
    DrawLevel(hud);
    if (drawstats) DrawCoordinates();
    if (paused) Rend->DrawMsg(lang.MsgPaused);
    if (drawfps) DrawFrameRate();
    DrawMessages();
  } else {
    // Takes the place of the painting, and the messages advance as DrawMessages would have made
    // them.
    KeepLevelState();
    MessageList->Update();
  }

  if (Player->Action != kActionDying) {
    const int32_t column = Player->GetPosX() / GlobalConsts.TILE_WIDTH;
    // The two outermost columns on either side are the exit. In a map 50 wide these are columns 0,
    // 1, 48 and 49; with tiles of 16, an x of 31 is still column 1.
    if (column < 2 || column >= Map->MapWidth - 2) {
      const int32_t r = ExitLevel();
      if (r != 0) return r;
      if (!LevelHasPlayer()) return LOOP_LEVEL_DONE;
    }
  }

  if (Player->IsDead()) {
    Snd->StopMusic();
    if (Gamestate->Lives == 0) {
      DrawLevel(hud);
      // Nobody plays a demo: waiting for a key there would stall the title
      // cycle.
      Rend->ShowMsg(lang.MsgGameover, GameType == GAMETYPE_PLAY ? 1 : 0);
      DrawLevel(hud);
      Snd->StopAll();
      return LOOP_GAMEOVER;
    }
    // Without a world map the level restarts without asking, as there is nowhere to return to.
    // Otherwise a refusal costs a life and the keys and leads back to the world.
    if (!WorldMap || AskRestart()) {
      RestartLevel();
    } else {
      DrawLevel(hud);
      Gamestate->LoseLife(1);
      Gamestate->Keys = 0;
      ReturnToWorldMap(false);
    }
    if (!LevelHasPlayer()) return LOOP_LEVEL_DONE;
    // The player may now stand far from the old view, so the camera is moved there at once.
    FixCamera();
  }

  // This frame is already on screen, so the message appears from the next one on.
  if (Rend->Refresh()) MessageList->Insert(lang.MsgScreenshot);
  if (AfterFrame) AfterFrame(*this);
  return 0;
}

// Collisions are judged on the positions the last frame left. The AI objects then all act before
// the first Update, and the tiles animate here so that they freeze with the pause.
void TGame::SimulateObjects() {
  CheckCollisions();
  Cam->Update();
  ActorList->ForEach([](const std::shared_ptr<TLevelObject>& o) {
    if (auto* ai = dynamic_cast<TAIActor*>(o.get())) ai->Act();
  });
  ActorList->ForEach([](const std::shared_ptr<TLevelObject>& o) { o->Update(); });
  if (Map->FTileSet) Map->FTileSet->Animate();
}

TGameInput TGame::GetPlayerInput() {
  // A demo without a stream yields a byte of 0 instead of reading through null.
  if (GameType != GAMETYPE_PLAY) return TGameInput::FromByte(DemoStream ? DemoStream->ReadByte() : 0);
  TGameInput in;
  in.Right = KeyDown(Config->RightKey);
  in.Left = KeyDown(Config->LeftKey);
  in.Up = KeyDown(Config->UpKey);
  in.Down = KeyDown(Config->DownKey);
  in.Jump = KeyDown(Config->JumpKey);
  // Pogo and fire respond to a fresh press, while the movement keys and jump count for as long as
  // they are held.
  in.Pogo = KeyHit(Config->PogoKey) > 0;
  in.Fire = KeyHit(Config->FireKey) > 0;
  if (UseJoystick) {
    // The keyboard's true inputs stand; the stick fills in the rest.
    constexpr float kDeadZone = 0.25f;
    in.Right = in.Right || JoyX(0) > kDeadZone;
    in.Left = in.Left || JoyX(0) < -kDeadZone;
    in.Up = in.Up || JoyY(0) < -kDeadZone;
    in.Down = in.Down || JoyY(0) > kDeadZone;
    in.Jump = in.Jump || JoyDown(0, 0);
    in.Pogo = in.Pogo || JoyHit(1, 0) > 0;
    in.Fire = in.Fire || JoyHit(2, 0) > 0;
  }
  // Written after the stick is merged in, so a recording replays without knowing which device was
  // used.
  if (DemoStream) DemoStream->WriteByte(in.ToByte());
  return in;
}

void TGame::CheckCollisions() { CollisionPass(*ActorList); }

// Moves the camera just far enough to bring the player inside the scroll margins. With a screen of
// 320, a margin of 100 and the camera at 0, a player at 500 lies beyond 220, so the camera is sent
// to 280. A player between the margins leaves it alone.
void TGame::FixCamera() {
  if (!Player || !Cam) return;
  const int32_t x = Player->GetPosX(), y = Player->GetPosY();
  if (x - Cam->X > Cam->ScreenWidth - Player->CamMinScrollX)
    Cam->SetCamX(x - (Cam->ScreenWidth - Player->CamMinScrollX), true);
  else if (x - Cam->X < Player->CamMinScrollX)
    Cam->SetCamX(x - Player->CamMinScrollX, true);
  // The vertical axis is handled by itself, so a frame may correct one, both or neither.
  if (y - Cam->Y > Cam->ScreenHeight - Player->CamMinScrollY)
    Cam->SetCamY(y - (Cam->ScreenHeight - Player->CamMinScrollY), true);
  else if (y - Cam->Y < Player->CamMinScrollY)
    Cam->SetCamY(y - Player->CamMinScrollY, true);
}
