// A save made in the glade with one field of its camera, its game state or
// its hero at the end of the int range, or a float no object holds: each is
// refused as damaged, or loads and plays with the view following the hero
// (the sanitizer build stops at an overflow in any frame).
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <string>

#include "game/session/game.h"
#include "platform/testing.h"
#include "tests/game/session/episode_game.h"
#include "tests/game/session/save_layout.h"
#include "world/level/camera.h"
#include "world/objects/player.h"
#include "world/objects/trunc_to_int.h"
#include "world/state/game_state.h"

namespace {

std::string Presses(const char* key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string("press ") + key + "\nwait 2\n";
  return s;
}

enum TPart { CAMERA, STATE, HERO };
enum TOutcome { REFUSED, PLAYS };

struct TExtreme {
  const char* What;
  TPart Part;
  std::size_t At;
  bool IsFloat;
  double Value;
  TOutcome Expect;
};

}  // namespace

TEST(SaveGameExtremes, EachFieldAtTheEndsOfItsRangeIsRefusedOrPlays) {
  TEpisodeGame e(Presses("13", 50));
  TGame& g = *e.Game;
  ASSERT_TRUE(g.NewGame(-1, 2));
  g.LeaveWorldMap(0);
  ASSERT_TRUE(g.IsInGame());
  ASSERT_EQ(g.SaveGame("glade", 0), 0);
  const std::string good = e.Dir.Read("Saves/SaveGame0.sav");
  const TSaveLayout at = SaveLayoutOf(good);
  ASSERT_TRUE(at.Found);

  const double lo = INT_MIN, hi = INT_MAX;
  const TExtreme cases[] = {
      // The view's position and sizes are added to positions every frame.
      {"camera X", CAMERA, CAM_X, false, lo, REFUSED},
      {"camera X", CAMERA, CAM_X, false, hi, REFUSED},
      {"camera Y", CAMERA, CAM_Y, false, lo, REFUSED},
      {"camera Y", CAMERA, CAM_Y, false, hi, REFUSED},
      {"camera ScreenWidth", CAMERA, CAM_SCREENWIDTH, false, lo, REFUSED},
      {"camera ScreenWidth", CAMERA, CAM_SCREENWIDTH, false, hi, REFUSED},
      {"camera ScreenHeight", CAMERA, CAM_SCREENHEIGHT, false, lo, REFUSED},
      {"camera ScreenHeight", CAMERA, CAM_SCREENHEIGHT, false, hi, REFUSED},
      {"camera LevelWidth", CAMERA, CAM_LEVELWIDTH, false, lo, REFUSED},
      {"camera LevelHeight", CAMERA, CAM_LEVELHEIGHT, false, hi, REFUSED},
      {"camera newX2", CAMERA, CAM_NEWX2, false, lo, REFUSED},
      {"camera newY2", CAMERA, CAM_NEWY2, false, hi, REFUSED},
      {"camera X just inside the farthest pixel", CAMERA, CAM_X, false, kFarthestPixel - 1, PLAYS},
      {"camera ScreenHeight just inside", CAMERA, CAM_SCREENHEIGHT, false, 1 - kFarthestPixel, PLAYS},
      {"camera ScrollStep", CAMERA, CAM_SCROLLSTEP, false, hi, PLAYS},  // held to its bound
      {"camera ScrollX", CAMERA, CAM_SCROLLX, false, lo, PLAYS},
      {"camera ScrollY", CAMERA, CAM_SCROLLY, false, hi, PLAYS},
      {"camera Active", CAMERA, CAM_ACTIVE, false, lo, PLAYS},
      {"Score", STATE, STATE_SCORE, false, hi, PLAYS},
      {"Score", STATE, STATE_SCORE, false, lo, PLAYS},
      {"NextLife", STATE, STATE_NEXTLIFE, false, lo, PLAYS},
      {"NextLife", STATE, STATE_NEXTLIFE, false, hi, PLAYS},
      {"GodMode", STATE, STATE_GODMODE, false, lo, PLAYS},
      {"MapOn", STATE, STATE_MAPON, false, lo, PLAYS},
      {"MapOn", STATE, STATE_MAPON, false, hi, PLAYS},
      {"hero X", HERO, HERO_X, false, lo, REFUSED},
      {"hero Y", HERO, HERO_Y, false, hi, REFUSED},
      {"hero Timer", HERO, HERO_TIMER, false, hi, PLAYS},
      {"hero Timer", HERO, HERO_TIMER, false, lo, PLAYS},
      {"hero PicNum", HERO, HERO_PICNUM, false, hi, PLAYS},
      {"hero Action", HERO, HERO_ACTION, false, lo, PLAYS},
      {"hero Direction", HERO, HERO_DIRECTION, false, hi, PLAYS},
      {"hero Do", HERO, HERO_DO, false, lo, PLAYS},
      {"hero JumpAgain", HERO, HERO_JUMPAGAIN, false, lo, PLAYS},
      {"hero JumpTime", HERO, HERO_JUMPTIME, false, hi, PLAYS},
      {"hero JumpTime", HERO, HERO_JUMPTIME, false, lo, PLAYS},
      {"hero Shoot", HERO, HERO_SHOOT, false, hi, PLAYS},
      {"hero ShootTimer", HERO, HERO_SHOOTTIMER, false, lo, PLAYS},
      {"hero ShootTimer", HERO, HERO_SHOOTTIMER, false, hi, PLAYS},
      {"hero HelpTimer", HERO, HERO_HELPTIMER, false, hi, PLAYS},
      {"hero HelpTimer", HERO, HERO_HELPTIMER, false, lo, PLAYS},
      {"hero Gravity", HERO, HERO_GRAVITY, true, 1e30, REFUSED},
      {"hero Gravity", HERO, HERO_GRAVITY, true, -1e30, REFUSED},
      {"hero CW", HERO, HERO_CW, true, 1e30, REFUSED},
      {"hero CW", HERO, HERO_CW, true, -1e30, REFUSED},
      {"hero VelX", HERO, HERO_VELX, true, FLT_MAX, REFUSED},
      {"hero VelY", HERO, HERO_VELY, true, -FLT_MAX, REFUSED},
      {"hero PosX", HERO, HERO_POSX, true, 1e30, REFUSED},
      {"hero PosY", HERO, HERO_POSY, true, -1e30, REFUSED},
      // The strongest pull and speeds a record may hold carry the hero past
      // the farthest pixel within frames.
      {"hero Gravity at its bound", HERO, HERO_GRAVITY, true, -65536, PLAYS},
      {"hero Gravity at its bound", HERO, HERO_GRAVITY, true, 65536, PLAYS},
      {"hero VelX at its bound", HERO, HERO_VELX, true, 65536, PLAYS},
      {"hero VelY at its bound", HERO, HERO_VELY, true, -65536, PLAYS},
  };
  for (const TExtreme& c : cases) {
    std::string bytes = good;
    const std::size_t base = c.Part == CAMERA ? at.Camera : c.Part == STATE ? at.State : at.Hero;
    if (c.IsFloat) PutSaveFloat(bytes, base + c.At, static_cast<float>(c.Value));
    else PutSaveInt(bytes, base + c.At, static_cast<int32_t>(c.Value));
    // The hero in the air, so that its counters run from the first frame.
    if (c.Part == HERO && !c.IsFloat && c.At >= HERO_JUMPAGAIN) PutSaveInt(bytes, at.Hero + HERO_ACTION, 2);
    e.Dir.Write("Saves/SaveGame1.sav", bytes);
    const std::string what = std::string(c.What) + " " + std::to_string(c.Value);
    RestartHeadlessSession(Presses("13", 5));
    const int32_t loaded = g.LoadGame(1);
    EXPECT_EQ(loaded == 0, c.Expect == PLAYS) << what;
    if (loaded != 0) {
      EXPECT_FALSE(g.IsInGame()) << what;
      continue;
    }
    // Forty frames of play with the jump key held and fire pressed, then Esc;
    // a death dialog or message on the way is answered.
    RestartHeadlessSession("down 162\nwait 10\npress 32\nwait 30\nup 162\n" + Presses("27", 10) + Presses("13", 10));
    int frames = 0;
    g.AfterFrame = [&frames](TGame&) { ++frames; };
    EXPECT_NE(g.LevelLoop(false), 0) << what;
    g.AfterFrame = nullptr;
    EXPECT_GE(frames, 30) << what;
    if (!g.Player || !g.Cam) continue;
    EXPECT_LE(std::abs(int64_t{g.Player->GetPosX()}), kFarthestPixel) << what;
    EXPECT_LE(std::abs(int64_t{g.Player->GetPosY()}), kFarthestPixel) << what;
    EXPECT_LE(std::abs(int64_t{g.Cam->X}), 2 * kFarthestPixel) << what;
    EXPECT_LE(std::abs(int64_t{g.Cam->Y}), 2 * kFarthestPixel) << what;
    g.FreeGame();
  }
  EXPECT_NE(e.Log().find("SaveGame refused"), std::string::npos);
  // The save as the game wrote it still loads.
  RestartHeadlessSession("");
  EXPECT_EQ(g.LoadGame(0), 0);
}
