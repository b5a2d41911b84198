/*
 * Tests the counters, rewards, saved record and release of TGameState, and the order of its action
 * queue. A counting player stands in as Player to show when the extra-life sound is asked for and
 * when Free is called. Most tests call Init first and then overwrite single fields to sit just
 * before a limit. Two of them load their own drop threshold through TConstsFrom before the state
 * is set up.
 */
#include "world/state/game_state.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/startup/config.h"
#include "tests/support/be_bytes.h"
#include "tests/support/consts_from.h"
#include "tests/support/scratch_dir.h"
#include "world/objects/player.h"

namespace {

// A player that counts its Free calls and its extra-life sounds.
class TCountingPlayer : public TPlayer {
 public:
  explicit TCountingPlayer(int* freed = nullptr) : Freed(freed) {}
  // Counts, then still runs the base Free, so the player's normal release is part of the test.
  void Free() override {
    if (Freed) ++*Freed;
    TPlayer::Free();
  }
  void PlayExtraLifeSound() override { ++Sounds; }
  bool IsDead() override { return false; }
  int ActOnInput(int, int, int, int, int, int, int) override { return 0; }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void CollideWith(TPhysicsObject&) override {}
  void Hurt(int) override {}
  int* Freed;
  int Sounds = 0;
};

}  // namespace

TEST(GameState, InitGivesTheDefaults) {
  TGameState gs;
  gs.MapOn = 5;
  gs.Score = 99;
  gs.Keys = 3;
  gs.Init(SKILL_HARD);
  EXPECT_EQ(gs.Lives, 3);
  EXPECT_EQ(gs.Ammo, 5);
  EXPECT_EQ(gs.NextLife, 20000);
  EXPECT_EQ(gs.Skill, 4);
  EXPECT_EQ(gs.Keys, 0);
  EXPECT_EQ(gs.Score, 0);
  // Init resets the score and keys but leaves MapOn alone.
  EXPECT_EQ(gs.MapOn, 5);
  ASSERT_TRUE(gs.ActionQueue);
  EXPECT_EQ(gs.ActionQueue->Length, 0);
}

TEST(GameState, AddScoreGivesOneLifePerCallAndDoubles) {
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  auto player = std::make_shared<TCountingPlayer>();
  gs.Player = player;
  gs.NextLife = 100;
  // 250 is past both 100 and 200, but one call gives one life and doubles the threshold once. The
  // next call, at 260, collects the life for 200, and 270 stays below 400.
  gs.AddScore(250);
  EXPECT_EQ(gs.Lives, 4);
  EXPECT_EQ(gs.NextLife, 200);
  gs.AddScore(10);
  EXPECT_EQ(gs.Lives, 5);
  EXPECT_EQ(gs.NextLife, 400);
  gs.AddScore(10);
  EXPECT_EQ(gs.Lives, 5);
  EXPECT_EQ(player->Sounds, 2);
}

TEST(GameState, ThresholdStopsDoublingBeforeOverflow) {
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  // Doubling this would give 0xA0000000, more than a signed 32-bit int holds, so the threshold
  // settles at INT32_MAX.
  gs.NextLife = 0x50000000;
  gs.Score = 0x50000000 - 1;
  gs.AddScore(1);
  EXPECT_EQ(gs.NextLife, INT32_MAX);
  EXPECT_EQ(gs.Lives, 4);
  // Further points below the largest int give no more lives.
  gs.AddScore(1000);
  EXPECT_EQ(gs.Lives, 4);
  EXPECT_EQ(gs.NextLife, INT32_MAX);
}

TEST(GameState, AddDropThresholds) {
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  auto player = std::make_shared<TCountingPlayer>();
  gs.Player = player;
  gs.Drops = 99;
  // The hundredth drop buys a life and the count starts again from 0. The return value tells
  // whether a life was given.
  EXPECT_TRUE(gs.AddDrop(1));
  EXPECT_EQ(gs.Drops, 0);
  EXPECT_EQ(gs.Lives, 4);
  gs.Drops = 5;
  EXPECT_FALSE(gs.AddDrop(1));
  EXPECT_EQ(gs.Drops, 6);
  gs.Drops = 250;
  // The count is a single byte: 250 + 10 = 260 becomes 4 before it is compared.
  EXPECT_FALSE(gs.AddDrop(10));  // wraps to 4 below the threshold
  EXPECT_EQ(gs.Drops, 4);
  EXPECT_EQ(player->Sounds, 1);
}

TEST(GameState, SmallDropThresholdGivesSeveralLives) {
  TConstsFrom consts("[gamestate]\ndefault next life drops=3\n");
  ASSERT_EQ(GlobalConsts.DEF_NEXT_LIFE_DROPS, 3);
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  gs.Drops = 5;
  // 5 + 2 = 7 drops at 3 per life give two lives and leave 1.
  EXPECT_TRUE(gs.AddDrop(2));
  EXPECT_EQ(gs.Drops, 1);
  EXPECT_EQ(gs.Lives, 5);
}

TEST(GameState, DropThresholdZeroGivesNoLives) {
  TConstsFrom consts("[gamestate]\ndefault next life drops=0\n");
  ASSERT_EQ(GlobalConsts.DEF_NEXT_LIFE_DROPS, 0);
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  // With a threshold of 0 the drop is still counted, but no life is given.
  EXPECT_FALSE(gs.AddDrop(1));
  EXPECT_EQ(gs.Drops, 1);
  EXPECT_EQ(gs.Lives, 3);
}

TEST(GameState, CapsAndFloors) {
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  gs.Ammo = 250;
  // 258 would wrap to 2 in a byte, so the sum has to be capped before it is stored.
  gs.AddAmmo(8);
  EXPECT_EQ(gs.Ammo, 255);
  gs.Lives = 254;
  gs.AddLife(3);
  EXPECT_EQ(gs.Lives, 255);
  gs.Lives = 0;
  gs.LoseLife(1);
  EXPECT_EQ(gs.Lives, 0);
  gs.Ammo = 0;
  gs.LoseAmmo(1);
  EXPECT_EQ(gs.Ammo, 0);
  gs.Ammo = 2;
  gs.LoseAmmo(1);
  EXPECT_EQ(gs.Ammo, 1);
}

TEST(GameState, TakingMoreThanIsThereStopsAtZero) {
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  gs.Lives = 2;
  gs.LoseLife(3);
  EXPECT_EQ(gs.Lives, 0);
  gs.Lives = 1;
  gs.LoseLife(1);
  EXPECT_EQ(gs.Lives, 0);
  gs.Ammo = 3;
  // A negative amount takes ammo away, with the same floor at zero: 3 - 5 must not wrap to 254.
  gs.AddAmmo(-5);
  EXPECT_EQ(gs.Ammo, 0);
  gs.Ammo = 3;
  gs.AddAmmo(-2);
  EXPECT_EQ(gs.Ammo, 1);
}

TEST(GameState, ExtraLifeWithoutAPlayerIsSilent) {
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  gs.NextLife = 10;
  // The life is granted even though there is no player to play the sound.
  gs.AddScore(10);
  EXPECT_EQ(gs.Lives, 4);
}

TEST(GameState, ExtraLifeSoundFollowsTheCurrentPlayer) {
  // The world map's player and the level's hero take turns as Player.
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  auto first = std::make_shared<TCountingPlayer>();
  auto second = std::make_shared<TCountingPlayer>();
  gs.Player = first;
  gs.NextLife = 10;
  gs.AddScore(10);
  gs.Player = second;
  // The first award moved the threshold to 20, and the score is now 30, so this call gives the
  // second life. Its sound must go to the new player.
  gs.AddScore(20);
  EXPECT_EQ(first->Sounds, 1);
  EXPECT_EQ(second->Sounds, 1);
}

TEST(GameState, KeyBits) {
  TGameState gs;
  gs.SetKeyState(2, true);
  // Setting or clearing a key twice changes nothing more. Key 2 is bit 2, hence the value 4.
  gs.SetKeyState(2, true);
  EXPECT_EQ(gs.Keys, 4);
  EXPECT_TRUE(gs.HasKey(2));
  gs.SetKeyState(2, false);
  gs.SetKeyState(2, false);
  EXPECT_EQ(gs.Keys, 0);
  gs.SetKeyState(7, true);
  EXPECT_TRUE(gs.HasKey(7));
  // Key 9 lies beyond the eight bits and reads as not held.
  EXPECT_FALSE(gs.HasKey(9));
}

TEST(GameState, RecordIs21Bytes) {
  TGameState gs;
  gs.Score = 1234, gs.Lives = 3, gs.Ammo = 7, gs.Keys = 5, gs.Drops = 42, gs.NextLife = 20000;
  gs.GodMode = 0, gs.Skill = 2, gs.MapOn = -1;
  auto out = CreateMemoryStream();
  gs.WriteState(out);
  // The length is given because the bytes contain zeros, which would otherwise end the string.
  // Score 1234 is 04 D2, drops 42 is 2A, NextLife 20000 is 4E 20, and a MapOn of -1 is four FF
  // bytes.
  const std::string want("\x00\x00\x04\xD2\x03\x07\x05\x2A\x00\x00\x4E\x20\x00\x00\x00\x00\x02\xFF\xFF\xFF\xFF", 21);
  EXPECT_EQ(StreamBytes(out), want);
  // Writing left the stream at its end, so it is rewound before the read.
  out->Seek(0);
  TGameState back;
  back.ReadState(out);
  EXPECT_EQ(back.Score, 1234);
  EXPECT_EQ(back.Drops, 42);
  EXPECT_EQ(back.NextLife, 20000);
  EXPECT_EQ(back.Skill, 2);
  EXPECT_EQ(back.MapOn, -1);
  EXPECT_EQ(back.Keys, 5);
}

TEST(GameState, FreeReleasesThePlayerAndTheQueue) {
  TGameState gs;
  gs.Init(SKILL_NORMAL);
  int freed = 0;
  // The test keeps its own reference, so the player can still be examined after the state has let
  // it go.
  auto player = std::make_shared<TCountingPlayer>(&freed);
  player->GameState = &gs;
  gs.Player = player;
  gs.Free();
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(player->GameState, nullptr);
  EXPECT_FALSE(gs.Player);
  EXPECT_FALSE(gs.ActionQueue);
  // A second Free finds no player, so the count stays at 1.
  gs.Free();
  EXPECT_EQ(freed, 1);
}

TEST(ActionQueue, FirstInFirstOut) {
  TActionQueue q;
  // Removing from an empty queue must not push Length below zero.
  EXPECT_EQ(q.Remove(), "");
  EXPECT_EQ(q.Length, 0);
  q.Insert("ENTER 3");
  q.Insert("hello");
  EXPECT_EQ(q.Length, 2);
  EXPECT_EQ(q.Remove(), "ENTER 3");
  EXPECT_EQ(q.Length, 1);
  EXPECT_EQ(q.Remove(), "hello");
  EXPECT_EQ(q.Remove(), "");
  EXPECT_EQ(q.Length, 0);
}
