#include <gtest/gtest.h>

#include "engine/screen/key_repeat.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "tests/support/screen_probe.h"

namespace {

// The polls (1-based, one a frame) at which KeyHitRepeat(key) is true.
std::vector<int> TruePolls(int key, int polls) {
  std::vector<int> hits;
  for (int i = 1; i <= polls; ++i) {
    if (KeyHitRepeat(static_cast<uint8_t>(key), 20, 4)) hits.push_back(i);
    PresentFrame();
  }
  return hits;
}

}  // namespace

TEST(KeyRepeat, HeldKeyRepeatsAfterTwentyThenEveryFourPolls) {
  FlushKeysRepeat();
  OpenTestScreen(640, 480, "down 40\n");
  EXPECT_EQ(TruePolls(40, 30), (std::vector<int>{1, 21, 25, 29}));
  EXPECT_EQ(TruePolls(40, 8), (std::vector<int>{3, 7}));  // the count goes on: 33, 37
}

TEST(KeyRepeat, ReleaseForOnePollStartsAgain) {
  FlushKeysRepeat();
  OpenTestScreen(640, 480, "down 38\nwait 5\nup 38\nwait 1\ndown 38\n");
  EXPECT_EQ(TruePolls(38, 10), (std::vector<int>{1, 7}));
}

TEST(KeyRepeat, APressBetweenTwoPollsIsNotSeen) {
  FlushKeysRepeat();
  OpenTestScreen(640, 480, "down 37\nup 37\n");
  EXPECT_EQ(TruePolls(37, 3), std::vector<int>{});
  EXPECT_EQ(KeyHit(37), 1);  // the layer saw it; the repeat reads the held state only
}

TEST(KeyRepeat, EachKeyCountsOnlyTheCallsThatTestIt) {
  FlushKeysRepeat();
  OpenTestScreen(640, 480, "down 38\ndown 40\n");
  std::vector<int> up, down;
  for (int i = 1; i <= 25; ++i) {
    // Down is asked only when Up gave false: in the frames Up fires, Down stands still.
    if (KeyHitRepeat(38, 20, 4))
      up.push_back(i);
    else if (KeyHitRepeat(40, 20, 4))
      down.push_back(i);
    PresentFrame();
  }
  EXPECT_EQ(up, (std::vector<int>{1, 21, 25}));
  EXPECT_EQ(down, (std::vector<int>{2, 23}));
}

TEST(KeyRepeat, FlushForgetsTheCounts) {
  FlushKeysRepeat();
  OpenTestScreen(640, 480, "down 39\n");
  EXPECT_EQ(TruePolls(39, 5), (std::vector<int>{1}));
  FlushKeysRepeat();
  // Reported down again without a poll that found it up: a new press all the same.
  OpenTestScreen(640, 480, "down 39\n");
  EXPECT_EQ(TruePolls(39, 2), (std::vector<int>{1}));
}
