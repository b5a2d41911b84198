/*
 * Drives TMapZolt frame by frame on a small map and checks its direction, pictures, collisions and
 * level entry. Each test sets up a rig, places the hero on a cell and, in most cases, feeds it key
 * letters. Level entry shows as ENTER texts in the game state's action queue, which Queued empties
 * so that a later call sees just the new ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world/hero/hero_rig.h"
#include "world/level/info.h"
#include "world/map_hero/map_zolt.h"

namespace {

using TMapRig = THeroRigOf<TMapZolt>;

// An open 20 x 16 map.
TMapRig OpenMap() { return TMapRig(TTinyLevel(20, 16)); }

std::vector<std::string> Queued(TGameState& state) {
  std::vector<std::string> texts;
  while (state.ActionQueue->Length > 0) texts.push_back(state.ActionQueue->Remove());
  return texts;
}

TEST(MapZolt, InputsGiveDirectionRowAndMove) {
  const struct {
    const char* Keys;
    int Direction, Row;
    float Dx, Dy;
  } cases[] = {
      {"R", 1, 0, 2, 0},   {"L", 0, 1, -2, 0},  {"U", 2, 2, 0, -2},  {"D", 3, 3, 0, 2},
      {"RD", 7, 4, 2, 2},  {"LD", 6, 5, -2, 2}, {"LU", 4, 6, -2, -2}, {"RU", 5, 7, 2, -2},
      {"RLU", 2, 2, 0, -2},  // right and left cancel; still walking
      {"RL", 3, 3, 0, 0},    // nothing moves: the last direction stays
  };
  for (const auto& c : cases) {
    TMapRig rig = OpenMap();
    rig.Place(8, 8);
    // Starting with 3 shows that left and right together keep the old direction instead of setting
    // one.
    rig.Hero->Direction = 3;
    const float x = rig.Hero->PosX, y = rig.Hero->PosY;
    rig.Frame(Keys(c.Keys));
    EXPECT_EQ(rig.Hero->Action, 1) << c.Keys;
    EXPECT_EQ(rig.Hero->Direction, c.Direction) << c.Keys;
    EXPECT_EQ(MapZoltRow(rig.Hero->Direction), c.Row) << c.Keys;
    // Each row holds three pictures, so walking in row 4 starts at 4 * 3 + 1 = 13.
    EXPECT_EQ(rig.Hero->GetImageIndex(), c.Row * 3 + 1) << c.Keys;  // first walk frame
    EXPECT_EQ(rig.Hero->PosX - x, c.Dx) << c.Keys;
    EXPECT_EQ(rig.Hero->PosY - y, c.Dy) << c.Keys;
  }
}

TEST(MapZolt, WalkCycleAndStanding) {
  TMapRig rig = OpenMap();
  rig.Place(8, 8);
  std::vector<int> pics;
  for (int f = 0; f < 16; ++f) {
    rig.Frame(Keys("R"));
    pics.push_back(rig.Hero->PicNum);
  }
  // The pictures run 1, 0, 2, 0 and change every fourth frame, the first time on frame 4, so the
  // opening picture shows for three frames.
  EXPECT_EQ(pics, (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0, 1}));
  rig.Frame();
  EXPECT_EQ(rig.Hero->Action, 0);
  EXPECT_EQ(rig.Hero->GetImageIndex(), 0);  // row 0, standing
  rig.Hero->Direction = 9;
  EXPECT_EQ(rig.Hero->GetImageIndex(), 0);
}

TEST(MapZolt, SlidesAlongAWallOnADiagonal) {
  TTinyLevel level(20, 16);
  level.Column(10, 0, 15, 1);  // a wall from x 160
  TMapRig rig{std::move(level)};
  rig.Place(9, 8);  // X 152: its right column 161 is in the wall already
  rig.Frames(5, Keys("RU"));
  // The right column ends at 160, the wall's first pixel column, so X comes out as 151.
  EXPECT_EQ(rig.Hero->GetPosX() + 8 + 1, 160);  // touching the wall
  // Five frames of 2 pixels; the wall stops the sideways part alone.
  EXPECT_EQ(rig.Hero->PosY, 143.0f - 10.0f);    // went on up
  EXPECT_EQ(rig.Hero->Direction, 5);
}

TEST(MapZolt, PushedOutOfTheGroundItStandsIn) {
  TTinyLevel level(20, 16);
  level.Row(0, 19, 9, 1);  // ground from y 144
  TMapRig rig{std::move(level)};
  rig.Place(8, 8);
  rig.Hero->PosY = 150.0f;  // the feet deep in it
  rig.Frame(Keys("R"));
  EXPECT_EQ(rig.Hero->PosY, 143.0f);  // standing on it
}

TEST(MapZolt, EntersALevelOncePerJumpPressAndAtEveryPogoOrFire) {
  TMapRig rig = OpenMap();
  rig.Level->InfoLayer[8][8] = MakeLevelLink(7, LINK_ENTRANCE);
  rig.Place(8, 8);
  rig.Frames(3, Keys("J"));
  EXPECT_EQ(Queued(rig.State), std::vector<std::string>{"ENTER 7"});
  // The jump key has to be seen released before a new press counts.
  rig.Frame();
  rig.Frame(Keys("J"));
  EXPECT_EQ(Queued(rig.State).size(), 1u);
  rig.Frames(2, Keys("P"));
  rig.Frames(2, Keys("F"));
  // Pogo and fire count on each frame they are held: two and two make four.
  EXPECT_EQ(Queued(rig.State), std::vector<std::string>(4, "ENTER 7"));
}

TEST(MapZolt, OnlyAnEntranceIsEntered) {
  for (int32_t v : {MakeLevelLink(7, LINK_FLAG), MakeLevelLink(7, LINK_TOGGLE), MakeTargetInfo(3, 4), 5, 0}) {
    TMapRig rig = OpenMap();
    rig.Level->InfoLayer[8][8] = v;
    rig.Place(8, 8);
    rig.Frame(Keys("F"));
    EXPECT_EQ(rig.State.ActionQueue->Length, 0) << std::hex << v;
  }
  TMapRig rig = OpenMap();
  // 4095 is the highest level the 12 bits of a link can hold.
  rig.Level->InfoLayer[8][8] = MakeLevelLink(4095, LINK_ENTRANCE);
  rig.Place(8, 8);
  rig.Frame(Keys("P"));
  EXPECT_EQ(Queued(rig.State), std::vector<std::string>{"ENTER 4095"});
}

TEST(MapZolt, IsNeverHurtNeverDiesAndTouchesNothing) {
  TMapRig rig = OpenMap();
  rig.Place(8, 8);
  TMapZolt other;
  rig.Hero->Hurt(100);
  rig.Hero->CollideWith(other);
  EXPECT_FALSE(rig.Hero->IsDead());
  EXPECT_EQ(rig.Hero->Action, 0);
}

}  // namespace
