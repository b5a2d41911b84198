#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/tiny_level.h"
#include "tests/world/objects/test_objects.h"
#include "world/actors/zolt_shot.h"
#include "world/items/goodies.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"

namespace {

// An actor of any class number that counts the hurts it takes.
class TTarget : public TTestActor {
 public:
  explicit TTarget(int classID, int action = 0) {
    ClassID = classID;
    Action = action;
    BlockX = 8;
    BlockY = 16;
  }
  void Hurt(int) override { ++Hurts; }
  int Hurts = 0;
};

struct TShotRig {
  explicit TShotRig(TTinyLevel level) : Level(std::move(level)) {}

  // A shot as the hero fires it, flying after its first Act.
  std::shared_ptr<TZoltShot> Fire(int x, int y, int direction) {
    auto shot = std::make_shared<TZoltShot>();
    shot->Init(Level.get(), nullptr, nullptr, nullptr, &Objects);
    shot->Direction = direction;
    if (direction == FLY_LEFT) shot->VelX = -4.0f;
    if (direction == FLY_RIGHT) shot->VelX = 4.0f;
    if (direction == FLY_UP) shot->VelY = -4.0f;
    if (direction == FLY_DOWN) shot->VelY = 4.0f;
    shot->X = x;
    shot->Y = y;
    shot->Prep();
    Objects.Add(shot);
    shot->Act();
    EXPECT_EQ(shot->Action, PROJECTILE_FLYING);
    return shot;
  }
  // Acts until the shot is gone; the frames it showed.
  std::vector<int> FlyOut(const std::shared_ptr<TZoltShot>& shot, int limit = 500) {
    std::vector<int> frames;
    for (int i = 0; i < limit && Objects.Contains(shot.get()); ++i) {
      shot->Act();
      shot->Update();
      if (Objects.Contains(shot.get())) frames.push_back(shot->GetImageIndex());
    }
    return frames;
  }

  TTinyLevel Level;
  TObjectList Objects;
};

TEST(ZoltShot, FliesThroughTheHeroShotsItemsPuddlesAndStunnedActors) {
  struct Case {
    std::shared_ptr<TPhysicsObject> Other;
    bool Hit;
  };
  auto puddle = std::make_shared<TTestPhysics>();
  puddle->ClassID = 301;
  const Case cases[] = {
      {std::make_shared<TTarget>(2), false},     // the hero
      {std::make_shared<TTarget>(300), false},   // another shot
      {std::make_shared<TBonus100>(), false},    // an item
      {std::make_shared<TTarget>(31), false},    // any number of the items' range
      {puddle, false},                           // no actor
      {std::make_shared<TTarget>(4, 6), false},  // stunned
      {std::make_shared<TTarget>(4), true},
      {std::make_shared<TTarget>(13, 2), true},
      {std::make_shared<TTarget>(6), true},
  };
  for (const Case& c : cases) {
    TZoltShot shot;
    shot.Action = PROJECTILE_FLYING;
    shot.CollideWith(*c.Other);
    EXPECT_EQ(shot.Action, c.Hit ? PROJECTILE_DYING : PROJECTILE_FLYING) << c.Other->ClassID;
    if (auto* t = dynamic_cast<TTarget*>(c.Other.get())) {
      EXPECT_EQ(t->Hurts, c.Hit ? 1 : 0) << t->ClassID;
    }
  }
  // A dying shot hits nothing more.
  TZoltShot shot;
  shot.Action = PROJECTILE_DYING;
  TTarget enemy(7);
  shot.CollideWith(enemy);
  EXPECT_EQ(enemy.Hurts, 0);
}

TEST(ZoltShot, FlightFramesThenImpactAtAWall) {
  TTinyLevel level(20, 6);
  level.Column(10, 0, 5, 1);
  TShotRig rig(std::move(level));
  auto shot = rig.Fire(40, 50, FLY_RIGHT);
  std::vector<int> frames = rig.FlyOut(shot);
  // Flight: the timer counts before the frame is chosen.
  const std::vector<int> flight = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 0, 0, 0, 0, 1};
  ASSERT_GT(frames.size(), flight.size() + 10);
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + flight.size()), flight);
  // The impact: frame 4 four times, frame 5 six times, gone in the eleventh.
  const std::vector<int> impact = {4, 4, 4, 4, 5, 5, 5, 5, 5, 5};
  EXPECT_EQ(std::vector<int>(frames.end() - 10, frames.end()), impact);
  EXPECT_FALSE(rig.Objects.Contains(shot.get()));
  EXPECT_LE(shot->X + shot->BlockX, 10 * 16);  // stopped at the wall
}

TEST(ZoltShot, BreaksTheLowestBreakableBlockAheadOnePerShot) {
  TTinyLevel level(20, 8);
  level.Column(10, 2, 3, 15).Collision(10, 4, 15).Collision(10, 1, 15);
  level.Column(11, 0, 7, 1);
  TShotRig rig(std::move(level));
  // The box covers rows 2 and 3 (y 41 to 56): row 3 goes first, then row 2.
  rig.FlyOut(rig.Fire(40, 56, FLY_RIGHT));
  EXPECT_EQ(rig.Level->LevelMap[10][3], 0);
  EXPECT_EQ(rig.Level->LevelMap[10][2], 15);
  EXPECT_EQ(rig.Level->LevelMap[10][4], 15);  // below the box
  rig.FlyOut(rig.Fire(40, 56, FLY_RIGHT));
  EXPECT_EQ(rig.Level->LevelMap[10][2], 0);
  EXPECT_EQ(rig.Level->LevelMap[10][1], 15);  // above the box
  // The next shot flies through the gap to the solid wall, which stays.
  rig.FlyOut(rig.Fire(40, 56, FLY_RIGHT));
  EXPECT_EQ(rig.Level->LevelMap[11][3], 1);
  EXPECT_EQ(rig.Level->LevelMap[11][2], 1);
}

TEST(ZoltShot, BreaksInItsOwnColumnWhenFlyingUpOrLeftAhead) {
  TTinyLevel level(20, 10);
  level.Collision(5, 1, 15);  // over the upward shot
  level.Collision(2, 7, 15);  // left of the leftward shot
  TShotRig rig(std::move(level));
  rig.FlyOut(rig.Fire(88, 100, FLY_UP));
  EXPECT_EQ(rig.Level->LevelMap[5][1], 0);
  rig.FlyOut(rig.Fire(100, 127, FLY_LEFT));
  EXPECT_EQ(rig.Level->LevelMap[2][7], 0);
}

TEST(ZoltShot, LeavesThroughAnOpenEdgeAndGoesPastAHundredPixels) {
  TShotRig rig(TTinyLevel(10, 6));
  auto shot = rig.Fire(40, 50, FLY_LEFT);
  int lastX = 0;
  for (int i = 0; i < 100 && rig.Objects.Contains(shot.get()); ++i) {
    lastX = shot->X;
    shot->Act();
  }
  EXPECT_FALSE(rig.Objects.Contains(shot.get()));
  EXPECT_GE(lastX, -100);
  EXPECT_LT(shot->X, -100);
  EXPECT_EQ(shot->Action, PROJECTILE_FLYING);  // removed in flight, no impact
}

TEST(ZoltShot, FactoryMakesItWithItsBox) {
  auto shot = std::dynamic_pointer_cast<TZoltShot>(CreateObjectByClassID(300));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->BlockX, 7);
  EXPECT_EQ(shot->BlockY, 15);
  EXPECT_EQ(shot->Anims, 1);
  shot->Direction = 0;
  shot->PicNum = 2;
  EXPECT_EQ(shot->GetImageIndex(), 2);  // no left-facing copies
}

}  // namespace
