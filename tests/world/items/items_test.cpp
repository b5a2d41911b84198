/*
 * Checks the collectable items: the sizes the factory gives them, their blinking, and what a
 * pick-up leaves behind. The fixture places an item in an object list with a real sound maker;
 * PickUp then takes the item out, puts a picture sprite in its place and asks for the bonus
 * channel with a priority that decides which sound wins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/media/sound.h"
#include "tests/support/screen_probe.h"
#include "world/effects/pick_up_sprite.h"
#include "world/items/goodies.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"

namespace {

// A sound of `ms` milliseconds at 11025 Hz.
TSoundPtr Tone(int ms) {
  // One byte per sample: 400 ms gives 11025 * 400 / 1000 = 4410 samples, with the fraction cut
  // off.
  const int n = 11025 * ms / 1000;
  std::vector<uint8_t> data(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) data[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i * 37);
  return LoadSound(CreateAudioSample(n, 11025, SF_MONO8, data.data()));
}

TEST(Goodies, EachKindHasItsNumberAndBox) {
  struct Case {
    int ClassID, PicW, PicH, BlockX, BlockY;
  };
  // In both sizes BlockX is half the picture's width and BlockY its full height. Only number 31
  // has the large picture.
  std::vector<Case> cases = {{31, 32, 25, 16, 25}};
  for (int n : {30, 32, 33, 34, 35, 36, 37, 39, 50, 51, 52, 53}) cases.push_back({n, 16, 16, 8, 16});
  for (Case c : cases) {
    auto g = std::dynamic_pointer_cast<TGoodie>(CreateObjectByClassID(c.ClassID));
    ASSERT_NE(g, nullptr) << c.ClassID;
    EXPECT_EQ(g->ClassID, c.ClassID);
    EXPECT_EQ(g->PicW, c.PicW) << c.ClassID;
    EXPECT_EQ(g->PicH, c.PicH) << c.ClassID;
    EXPECT_EQ(g->BlockX, c.BlockX) << c.ClassID;
    EXPECT_EQ(g->BlockY, c.BlockY) << c.ClassID;
  }
  EXPECT_NE(std::dynamic_pointer_cast<TLife>(CreateObjectByClassID(31)), nullptr);
}

TEST(Goodies, BlinkThirtyFramesEach) {
  TBonus200 g;
  std::vector<int> frames;
  for (int i = 0; i < 120; ++i) {
    g.Update();
    frames.push_back(g.GetImageIndex());
  }
  // The timer counts before the frame is chosen: frame 0 holds 29 frames at first.
  std::vector<int> expected(29, 0);
  for (int k = 0; k < 2; ++k) {
    expected.insert(expected.end(), 30, 1);
    expected.insert(expected.end(), 30, 0);
  }
  // The list built so far has 29 + 4 * 30 = 149 entries, so this cuts it to 120 and the fill value
  // is not used. What remains is 29 zeros, 30 ones, 30 zeros, 30 ones and a single zero.
  expected.resize(120, 1);
  EXPECT_EQ(frames, expected);
}

class GoodiePickUp : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenTestScreen(320, 240);
    Snd = TNoiseMaker::Create();
    Snd->SetSndVol(1);
  }
  template <class T>
  std::shared_ptr<T> Place(int x, int y) {
    auto g = std::make_shared<T>();
    g->Init(nullptr, Snd.get(), nullptr, nullptr, &List);
    g->X = x;
    g->Y = y;
    g->Prep();
    // Set after Prep, so that this tone replaces whatever sound Prep may have left there.
    g->PickUpSound = Tone(400);
    List.Add(g);
    return g;
  }
  // Declared before List and so destroyed after it: items still in the list hold a plain pointer
  // to this sound maker.
  std::unique_ptr<TNoiseMaker> Snd;
  TObjectList List;
};

TEST_F(GoodiePickUp, LeavesItsRisingPictureAndPlaysItsSound) {
  auto g = Place<TBonus5000>(120, 79);
  g->PickUp();
  EXPECT_FALSE(List.Contains(g.get()));
  EXPECT_EQ(g->ObjectList, nullptr);  // freed
  ASSERT_EQ(List.Count(), 1u);
  auto sprite = std::dynamic_pointer_cast<TPickUpSprite>(List.At(0));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetImageIndex(), 5);
  EXPECT_EQ(sprite->X, 120);
  EXPECT_EQ(sprite->Y, 79);
  EXPECT_EQ(sprite->ObjectList, &List);
  EXPECT_TRUE(ChannelPlaying(Snd->BonusSoundChannel));
  EXPECT_EQ(Snd->BonusPriority, 0);
}

TEST_F(GoodiePickUp, AScoreSoundDoesNotCutALifeSoundButTheReverseDoes) {
  Place<TKegOLumeron>(10, 10)->PickUp();
  EXPECT_EQ(Snd->BonusPriority, 255);
  Place<TBonus100>(20, 10)->PickUp();
  EXPECT_EQ(Snd->BonusPriority, 255);  // dropped: the life sound plays on

  // Frees the channel; otherwise the life sound would still hold it and the next score sound would
  // be dropped as well.
  Snd->StopAll();
  Place<TBonus100>(20, 10)->PickUp();
  EXPECT_EQ(Snd->BonusPriority, 0);
  Place<TLife>(10, 10)->PickUp();
  EXPECT_EQ(Snd->BonusPriority, 255);
  EXPECT_TRUE(ChannelPlaying(Snd->BonusSoundChannel));
}

TEST_F(GoodiePickUp, PictureFrameByKind) {
  struct Case {
    std::shared_ptr<TGoodie> Item;
    int Frame;
  };
  for (Case c : {Case{Place<TAmmo>(0, 0), 8}, {Place<TLife>(0, 0), 6}, {Place<TKegOLumeron>(0, 0), 6},
                 {Place<TBonus100>(0, 0), 0}, {Place<TBonus1000>(0, 0), 3}, {Place<TKeyBlue>(0, 0), 9}}) {
    // All six items were placed in List while the table was being built. Clearing it and adding
    // one back leaves just that item's picture at index 0 after the pick-up; the shared pointer in
    // the case keeps the item alive meanwhile.
    List.Clear();
    List.Add(c.Item);
    c.Item->PickUp();
    ASSERT_EQ(List.Count(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<TVisibleObject>(List.At(0))->GetImageIndex(), c.Frame) << c.Item->ClassID;
  }
}

}  // namespace
