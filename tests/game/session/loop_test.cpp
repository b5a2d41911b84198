#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/screen/message_list.h"
#include "engine/screen/renderer.h"
#include "game/session/game.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "tests/game/session/session_rig.h"
#include "tests/support/scratch_dir.h"
#include "world/level/level_map.h"
#include "world/objects/object_list.h"
#include "world/state/game_state.h"

namespace {

// A level of 20 x 5 cells with the hero standing in column heroX.
TTinyLevel LevelWithHero(int heroX) {
  TTinyLevel level = FloorLevel(20, 5);
  level->InfoLayer[heroX][3] = 2;
  return level;
}

// Keys pressed and released as the system sends them, by SDL names.
void Hit(std::initializer_list<const char*> keys) {
  // All keys go down before the first comes up, so they count as pressed in the same frame. The
  // releases are sent before the game looks, so a press has to be remembered until it is read.
  for (const char* k : keys) PushKeyEvent(k, true);
  for (const char* k : keys) PushKeyEvent(k, false);
}

}  // namespace

TEST(GetAdditionalInput, ResultsAndTheirPrecedence) {
  struct Case {
    std::initializer_list<const char*> keys;
    bool debug;
    uint8_t result;
  };
  // Escape wins over both F1 and the debug exit key. E counts only in debug mode and otherwise
  // gives 0, the result for nothing to do.
  const Case cases[] = {
      {{"F1"}, false, 1},
      {{"Escape"}, false, 255},
      {{"F1", "Escape"}, false, 255},
      {{"E"}, true, 4},  // the exit key leaves a single level
      {{"E", "Escape"}, true, 255},
      {{"E"}, false, 0},
  };
  for (const Case& c : cases) {
    TSessionRig rig;
    rig.Play(LevelWithHero(5), -2);
    rig.Game->debugmode = c.debug;
    Hit(c.keys);
    EXPECT_EQ(rig.Game->GetAdditionalInput(), c.result) << *c.keys.begin() << " " << c.keys.size();
  }
}

TEST(GetAdditionalInput, TheDebugChordThenOnlyTheFirstDebugKeyInTableOrderActsPerFrame) {
  TSessionRig rig;
  rig.Play(LevelWithHero(5), -2);
  TGame& g = *rig.Game;
  Hit({"F", "G"});
  g.GetAdditionalInput();
  EXPECT_EQ(g.Gamestate->GodMode, 0) << "debug keys act only in debug mode";

  // Unlike the keys sent by Hit, the chord is still held while the game reads its input.
  for (const char* k : {"Left Shift", "Backspace", "D"}) PushKeyEvent(k, true);
  g.GetAdditionalInput();
  for (const char* k : {"Left Shift", "Backspace", "D"}) PushKeyEvent(k, false);
  EXPECT_EQ(g.debugmode, 1);
  EXPECT_EQ(g.MessageList->GetStringAt(1), g.Config->Language->MsgDebug);

  Hit({"F", "G"});  // G comes first in the table
  g.GetAdditionalInput();
  EXPECT_EQ(g.Gamestate->GodMode, 1);
  EXPECT_EQ(g.drawfps, 0);
  // No new keys are sent: F was left waiting when G acted and takes its turn now, while G is used
  // up and does not switch god mode back.
  g.GetAdditionalInput();
  EXPECT_EQ(g.drawfps, 1);
  EXPECT_EQ(g.Gamestate->GodMode, 1);
  EXPECT_EQ(g.MessageList->GetStringAt(3), g.Config->Language->MsgFramerate + " " + g.Config->Language->MsgOn);
}

TEST(GetAdditionalInput, TintKeysWrapAndTheBlendToggles) {
  TSessionRig rig;
  rig.Play(LevelWithHero(5), -2);
  TGame& g = *rig.Game;
  g.debugmode = 1;
  // These two stay down, so the tint moves once per call: from 0 to 255, then 254.
  PushKeyEvent("Keypad -", true);
  PushKeyEvent("Keypad 1", true);
  g.GetAdditionalInput();
  g.GetAdditionalInput();
  EXPECT_EQ(g.SRed, 254);
  PushKeyEvent("Keypad -", false);
  PushKeyEvent("Keypad 1", false);
  Hit({"Keypad /"});
  g.GetAdditionalInput();
  EXPECT_EQ(g.BlendMode, 5);
  Hit({"Keypad *"});
  g.GetAdditionalInput();
  EXPECT_EQ(g.BlendMode, 4);
  EXPECT_EQ(g.SRed, 0);
}

TEST(LevelLoop, TheExitColumnsEndALevelButNotTheWorldMap) {
  struct Case {
    int column;
    int32_t mapOn;
    int32_t result;
  };
  // With 20 columns, column 1 on the left and 18 and 19 on the right leave the level, while 2 and
  // 17 are just inside. On the world map, -1, the same columns do nothing and the scripted key
  // ends the loop.
  const Case cases[] = {
      {1, -2, 4}, {2, -2, 255}, {17, -2, 255}, {18, -2, 4}, {19, -2, 4}, {1, -1, 255}, {18, -1, 255},
  };
  for (const Case& c : cases) {
    TSessionRig rig("wait 5\npress 27\n");
    rig.Play(LevelWithHero(c.column), c.mapOn);
    EXPECT_EQ(rig.Game->LevelLoop(false), c.result) << c.column << " on " << c.mapOn;
  }
}

TEST(LevelLoop, ADyingHeroInTheExitColumnsDoesNotLeave) {
  TSessionRig rig("wait 5\npress 27\n");
  rig.Play(LevelWithHero(1), -2);
  // Column 1 gave 4 in the cases above; with this action the same place must not end the level.
  rig.Hero().Action = 6;
  EXPECT_EQ(rig.Game->LevelLoop(false), 255);
}

TEST(LevelLoop, APausedGameRecordsNoInput) {
  // Returns the number of bytes recorded, one for each input the hero received. The checks inside
  // are EXPECT because ASSERT cannot be used in a function that returns a value.
  auto recorded = [](const std::string& script) {
    TSessionRig rig(script);
    rig.Play(LevelWithHero(5), -2);
    auto bytes = CreateMemoryStream();
    rig.Game->DemoStream = BigEndianStream(bytes);
    EXPECT_EQ(rig.Game->LevelLoop(false), 255);
    EXPECT_EQ(bytes->Data().size(), rig.Hero().Inputs.size());
    return bytes->Data().size();
  };
  // The two scripts differ in one key only, so they run equally long. Key 80 pauses, and the 12
  // frames waited after it are missing from the recording.
  const size_t plain = recorded("wait 3\npress 90\nwait 12\npress 27\n");
  const size_t paused = recorded("wait 3\npress 80\nwait 12\npress 27\n");
  EXPECT_GE(plain, 15u);
  EXPECT_EQ(plain - paused, 12u);
}

TEST(LevelLoop, RightHeldIsRecordedAsBitZero) {
  TSessionRig rig("wait 2\ndown 39\nwait 3\nup 39\nwait 2\npress 27\n");
  rig.Play(LevelWithHero(5), -2);
  auto bytes = CreateMemoryStream();
  rig.Game->DemoStream = BigEndianStream(bytes);
  rig.Game->LevelLoop(false);
  const auto& d = bytes->Data();
  // The key is held for three frames, giving three bytes of 1; all the others must be 0.
  EXPECT_EQ(std::count(d.begin(), d.end(), 1), 3);
  EXPECT_EQ(std::count(d.begin(), d.end(), 0), static_cast<long>(d.size()) - 3);
}

namespace {

// Writes a tile set "t" with its sheet and the level file of the level into
// the working folder.
void WriteLevelFile(TTinyLevel& level, const std::string& path) {
  // Names are set before saving, because the level finds its tile set, and the tile set its
  // picture, by the name stored in the file. The paths are relative, so the caller must already be
  // in its scratch folder.
  level->FTileSet->ImageFile = "t";
  std::filesystem::create_directories("Data/Tileset");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  level->FTileSet->SaveTileset("Data/Tileset/t.til");
  auto sheet = CreatePixmap(16, 16);
  ClearPixmap(sheet, 0xFF406080);
  SavePixmapPNG(sheet, "Data/Tileset/t.png", 9);
  level->Tileset = "t";
  level->SaveLevel(path, 15);
}

}  // namespace

// The script never presses 27, so the loop has to end by itself.
TEST(LevelLoop, DeathWithNoLivesLeftIsGameOver) {
  TSessionRig rig("wait 5\npress 65\nwait 5\n");
  rig.Play(LevelWithHero(5), -2);
  rig.Game->Gamestate->Lives = 0;
  rig.Hero().Dead = true;
  EXPECT_EQ(rig.Game->LevelLoop(false), 2);
}

TEST(LevelLoop, DeathWithOneLifeRestartsTheLevelFromItsFile) {
  TScratchDir dir(true);
  TTinyLevel level = LevelWithHero(5);
  WriteLevelFile(level, "Data/Levels/one.map");
  TSessionRig rig("wait 5\npress 65\nwait 60\npress 27\n");
  // The running hero stands in column 7 and the saved one in column 5, so the position afterwards
  // tells whether the file was read: 88 rather than 120.
  rig.Play(LevelWithHero(7), -2);
  rig.Game->CurrentLevel = "Data/Levels/one.map";
  rig.Game->Gamestate->Lives = 1;
  // Holding the old hero keeps its address from being reused, which makes the comparison below
  // reliable.
  auto dying = rig.Game->Player;
  rig.Hero().Dead = true;
  EXPECT_EQ(rig.Game->LevelLoop(false), 255);
  EXPECT_EQ(rig.Game->Gamestate->Lives, 0);
  ASSERT_NE(rig.Game->Player, dying);
  EXPECT_EQ(rig.Game->Player->X, 5 * 16 + 8);  // the level as its file holds it
  EXPECT_EQ(rig.Game->Gamestate->Player, rig.Game->Player);
  EXPECT_EQ(rig.Game->Gamestate->MapOn, -2);
}

TEST(LevelLoop, ALevelWithoutAPlayerLoadedDuringPlayEndsTheLoop) {
  TScratchDir dir(true);
  TTinyLevel empty = FloorLevel(20, 5);
  WriteLevelFile(empty, "Data/Levels/Level4.map");
  TSessionRig rig("wait 40\npress 13\nwait 40\npress 13\nwait 60\npress 27\n");
  rig.Play(LevelWithHero(5), 3);
  // With no level list, number 4 means the file Level4.map written above. It has no player mark,
  // so the loop must return 4 before the script reaches its final key.
  rig.Game->Gamestate->ActionQueue->Insert("ENTER 4");
  EXPECT_EQ(rig.Game->LevelLoop(false), 4);
  EXPECT_EQ(rig.Game->Player, nullptr);
}

// The game itself queues only "ENTER n", so the box for any other action
// text is driven here: it appears in the frame after right was first held.
// The arrow's hit from that press must not close it; the box stays until
// the next key, and the frames in between simulate nothing.
TEST(LevelLoop, AnArrowHitBeforeAnActionTextDoesNotCloseItsBox) {
  TSessionRig rig("wait 3\ndown 39\nwait 30\nup 39\nwait 5\nsnap box.png\npress 65\nwait 5\npress 27\n");
  rig.Play(LevelWithHero(5), -2);
  bool queued = false;
  rig.Game->AfterFrame = [&](TGame& g) {
    const auto& inputs = rig.Hero().Inputs;
    if (queued || inputs.empty() || (inputs.back() & 1) == 0) return;
    g.Gamestate->ActionQueue->Insert("A SIGN SAYS HELLO");
    queued = true;
  };
  TScratchDir dir(true);
  EXPECT_EQ(rig.Game->LevelLoop(false), 255);
  ASSERT_TRUE(queued);
  const auto& inputs = rig.Hero().Inputs;
  // Right was seen in the frame that queued the text and in the one that
  // showed it, and not in the 30 frames the box then stood.
  EXPECT_EQ(std::count(inputs.begin(), inputs.end(), 1), 2);
  EXPECT_TRUE(dir.Exists("box.png"));
}

TEST(ShowStatus, AKeyClosesTheSlideMidWay) {
  auto frames = [](const std::string& script) {
    TSessionRig rig(script);
    rig.Play(LevelWithHero(5), -2);
    rig.Game->StatusPic = CreateImage(320, 100);  // slides 5 pixels a frame
    const int start = MillisecsNow();
    rig.Game->ShowStatus();
    // Turns elapsed time into frames of 1000 / 60 = 16 whole milliseconds, so 160 ms reads as 10.
    return (MillisecsNow() - start) / (1000 / 60);
  };
  const int early = frames("wait 5\npress 65\n");
  const int late = frames("wait 40\npress 65\n");
  // Down for five frames, the fifth seeing the key, then up from there in as many.
  EXPECT_EQ(early, 5 + 5);
  // Fully in after 20 frames, waiting until the 40th, then 20 frames out.
  EXPECT_EQ(late, 40 + 20);
}

TEST(LoadLevel, AnEnterSoundThatNeverEndsDoesNotHoldTheGame) {
  TScratchDir dir(true);
  TTinyLevel level = LevelWithHero(5);
  WriteLevelFile(level, "Data/Levels/one.map");
  // No key is ever pressed, so nothing in the script can cut a wait short.
  TSessionRig rig("wait 1000\n");
  // One second that loops: its channel never stops playing.
  rig.Game->EnterLevelSound = LoadSound(CreateAudioSample(11025, 11025, SF_MONO8), SOUND_LOOP);
  const int start = MillisecsNow();
  EXPECT_TRUE(rig.Game->LoadLevel("Data/Levels/one.map", true, false, true, 2, "Hello"));
  // Three seconds is the upper limit for the whole load, including any wait for the sound.
  EXPECT_LT(MillisecsNow() - start, 3000);
}
