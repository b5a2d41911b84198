/*
 * Pins down the rules that level objects share: overlap, timer cycling, class numbers and the
 * factory, picture choice, and the step from float to integer positions. Physics objects hold a
 * float position in PosX, PosY and a whole-pixel one in X, Y, and the position and image queries
 * bring the second up to date from the first. The tests set fields directly on small stub objects,
 * so no level is needed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <set>

#include "platform/embedded_data.h"
#include "tests/world/objects/test_objects.h"
#include "world/level/camera.h"
#include "world/objects/level_object.h"
#include "world/objects/object_factory.h"
#include "world/objects/trunc_to_int.h"

namespace {

// BlockX is a half width around X, while BlockY is a full height above Y: Y 100 with BlockY 16 has
// its centre at 92.
struct TOverlapCase {
  int AX, AY, ABX, ABY;
  int BX, BY, BBX, BBY;
  bool Overlap;
};

TEST(ObjectBases, ObjectsOverlapComparesStrictly) {
  const TOverlapCase cases[] = {
      {100, 100, 4, 16, 108, 100, 4, 16, false},  // X differ by BlockX + BlockX
      {100, 100, 4, 16, 107, 100, 4, 16, true},
      {107, 100, 4, 16, 100, 100, 4, 16, true},
      {100, 100, 4, 16, 100, 100, 4, 8, true},    // centres 92 and 96
      {100, 100, 4, 16, 100, 112, 4, 8, false},   // centres 92 and 108: 16 is not < 12
      {100, 100, 4, 16, 100, 107, 4, 8, true},    // centres 11 apart
      {100, 100, 4, 16, 100, 108, 4, 8, false},   // 12 apart
      {100, 100, 4, 15, 100, 100, 4, 0, false},   // centres 93 and 100: 7 is not < 15 / 2
  };
  for (const TOverlapCase& t : cases) {
    TTestPhysics a, b;
    a.X = t.AX, a.Y = t.AY, a.BlockX = t.ABX, a.BlockY = t.ABY;
    b.X = t.BX, b.Y = t.BY, b.BlockX = t.BBX, b.BlockY = t.BBY;
    EXPECT_EQ(ObjectsOverlap(a, b), t.Overlap) << t.AX << "," << t.AY << " vs " << t.BX << "," << t.BY;
  }
}

TEST(ObjectBases, RiseActionCyclesTheTimer) {
  TTestVisible o;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    o.RiseAction(4);
    seen.push_back(o.Timer);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
  // A cycle of 0 or 1 leaves 0 as the sole value, and a Timer already past the end goes back to 0
  // instead of counting on.
  for (int n : {0, 1}) {
    o.Timer = 7;
    o.RiseAction(n);
    EXPECT_EQ(o.Timer, 0) << n;
  }
  o.Timer = INT_MAX;  // no overflow on the way
  o.RiseAction(INT_MAX);
  EXPECT_EQ(o.Timer, 0);
}

TEST(ObjectBases, ClassNumbersNameExactlyTheTableClasses) {
  const std::set<int> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  30,  31,  32,
                                  33, 34, 35, 36, 37, 39, 50, 51, 52, 53, 300, 301, 500, 501, 502, 503};
  // Scanning the gaps too makes an unexpected number fail as well as a lacking one; the count
  // below catches duplicates and entries outside the scanned range.
  for (int n = -3; n <= 1000; ++n) EXPECT_EQ(FindClassNumber(n) != nullptr, expected.count(n) == 1) << n;
  EXPECT_EQ(kClassNumberCount, static_cast<int>(expected.size()));
  ASSERT_NE(FindClassNumber(501), nullptr);
  EXPECT_STREQ(FindClassNumber(501)->Name, "TPickUpSplash");
  EXPECT_EQ(FindClassNumber(9)->Record, TRecordKind::WubbWarden);
  EXPECT_EQ(FindClassNumber(INT_MIN), nullptr);
}

TEST(ObjectBases, FactoryGivesNothingForNumbersWithoutAClass) {
  // These are gaps inside the table (14, 38, 299) and numbers past its ends, so a caller has to
  // expect null.
  for (int n : {0, 38, 14, 299, 504, -1}) EXPECT_EQ(CreateObjectByClassID(n), nullptr) << n;
}

TEST(ObjectBases, EveryBuiltClassCarriesItsNumber) {
  for (int i = 0; i < kClassNumberCount; ++i) {
    const TClassNumber& c = kClassNumbers[i];
    // An entry may have a number but no Make, and then there is no object to compare.
    if (!c.Make) continue;
    auto o = CreateObjectByClassID(c.ClassID);
    ASSERT_NE(o, nullptr) << c.Name;
    EXPECT_EQ(o->ClassID, c.ClassID) << c.Name;
  }
}

TEST(ObjectBases, MyRandomMixesPositionAndCamera) {
  TCamera cam;
  cam.X = 16;
  cam.Y = 32;
  TTestActor a;
  a.Init(nullptr, nullptr, &cam, nullptr, nullptr);
  a.PosX = 37.9f;
  a.PosY = 100.2f;
  EXPECT_EQ(a.MyRandom(4), 1);  // 37 ^ 100 ^ 16 ^ 32 = 113
  EXPECT_EQ(a.MyRandom(4), 1);  // the same positions give the same number
  a.PosX = -37.9f;              // toward zero, and the remainder keeps the sign
  EXPECT_EQ(a.MyRandom(4), -1);
  // One pixel of camera movement is enough to change the result: 113 becomes 112, whose remainder
  // by 4 is 0.
  cam.X = 17;
  a.PosX = 37.9f;
  EXPECT_EQ(a.MyRandom(4), (37 ^ 100 ^ 17 ^ 32) % 4);
}

TEST(ObjectBases, ActorImageIndexRefreshesThePositionAndPicksTheFacing) {
  TTestActor a;
  a.Anims = 5;
  a.PicNum = 2;
  a.PosX = 40.7f;
  a.PosY = 30.2f;
  // This call has to come before the checks on X and Y, since it is what refreshes them.
  EXPECT_EQ(a.GetImageIndex(), 2);
  EXPECT_EQ(a.X, 40);
  EXPECT_EQ(a.Y, 30);
  a.Direction = 0;
  // Left-facing pictures follow the Anims right-facing ones: 5 + 2 is 7. A direction that is
  // neither left nor right falls back to picture 0.
  EXPECT_EQ(a.GetImageIndex(), 7);
  a.Direction = 5;
  EXPECT_EQ(a.GetImageIndex(), 0);
}

TEST(ObjectBases, FreeDropsTheLinksAndMayRunTwice) {
  TCamera cam;
  TTestActor a;
  a.Init(nullptr, nullptr, &cam, nullptr, nullptr);
  // The camera is a local variable, so Free may forget the pointer but must not delete what it
  // points to.
  a.Free();
  a.Free();
  EXPECT_EQ(a.Cam, nullptr);
  EXPECT_EQ(a.Map, nullptr);
}

TEST(ObjectBases, PhysicsPositionTruncatesTowardZero) {
  TTestPhysics p;
  p.PosX = -3.7f;
  p.PosY = 9.99f;
  EXPECT_EQ(p.GetPosX(), -3);
  EXPECT_EQ(p.GetPosY(), 9);
  // Held to the farthest pixel, where sums with sizes and the camera still fit.
  p.PosX = 1e20f;
  // C++ leaves the conversion of a float outside the int range undefined, so the limit has to act
  // before the cast.
  EXPECT_EQ(p.GetPosX(), kFarthestPixel);
  p.PosY = -std::numeric_limits<float>::max();
  EXPECT_EQ(p.GetPosY(), -kFarthestPixel);
  p.PosX = 16777215.0f;
  EXPECT_EQ(p.GetPosX(), 16777215);
}

TEST(ObjectBases, PhysicsPositionQueriesRefreshTheIntegerPosition) {
  // The overlap test reads X, Y: asking for the position brings them up to date.
  TTestPhysics a, b;
  a.BlockX = b.BlockX = 4;
  a.BlockY = b.BlockY = 8;
  a.PosX = 100.5f;
  a.PosY = 50.9f;
  b.X = 104;
  b.Y = 50;
  EXPECT_FALSE(ObjectsOverlap(a, b));
  // Asking for one coordinate refreshes both: Y is 50 afterwards as well, and the boxes, 4 apart
  // in X with a limit of 8, now overlap.
  a.GetPosX();
  EXPECT_EQ(a.X, 100);
  EXPECT_EQ(a.Y, 50);
  EXPECT_TRUE(ObjectsOverlap(a, b));
  a.PosX = -7.5f;
  a.PosY = -2.5f;
  EXPECT_EQ(a.GetPosY(), -2);
  EXPECT_EQ(a.X, -7);
}

TEST(ObjectBases, RegistersItsEmbeddedPicture) {
  RegisterLevelObjectData();
  const TEmbeddedData* d = FindEmbeddedData("incbin/freepic.png");
  ASSERT_NE(d, nullptr);
  // A PNG has its width at byte 16 and its height at byte 20, four bytes each with the high byte
  // first, so 24 bytes must be there to read.
  ASSERT_GT(d->Size, 24u);
  const std::string head(reinterpret_cast<const char*>(d->Data), 24);
  EXPECT_EQ(head.substr(1, 3), "PNG");
  // The length 8 is given because the text begins with a zero byte, where a plain C string would
  // end.
  EXPECT_EQ(head.substr(16, 8), std::string("\0\0\x01\x40\0\0\0\xf0", 8));  // 320 x 240
}

}  // namespace
