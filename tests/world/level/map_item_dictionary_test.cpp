/*
 * Checks the lookup of map items by number, as read from the sections of an INI text or of
 * Data/game.ini. FromText parses the text in memory, so most tests need no file. Lookups with a
 * number below 1 or above the highest item answer 0 instead of failing.
 */
#include "world/level/map_item_dictionary.h"

#include <gtest/gtest.h>

#include "engine/startup/ini.h"
#include "tests/support/scratch_dir.h"

namespace {
TMapItemDictionary FromText(const std::string& text) {
  TIniParser ini;
  ini.LoadIniText(text);
  TMapItemDictionary d;
  d.LoadDictionary(ini);
  return d;
}
}  // namespace

TEST(MapItemDictionary, DefaultsAndEmptySlots) {
  auto d = FromText(
      "[Map Items]\nMax Item=3\n"
      "[map item 1]\nacid=30\ndirection=1\n"
      "[MAP ITEM 3]\nimage index=17\ndata=$02000ABC\n");
  // The text spells its section names in differing case, and all are found. Item 2 has no section,
  // so its slot stays empty.
  EXPECT_TRUE(d.ItemExists(1));
  EXPECT_FALSE(d.ItemExists(2));
  EXPECT_EQ(d.GetACID(2), 0);
  EXPECT_EQ(d.GetACID(1), 30);
  EXPECT_EQ(d.GetDirection(1), 1);
  EXPECT_EQ(d.GetImageIndex(1), 1);  // default: the item number
  EXPECT_EQ(d.GetRawData(1), 1);
  // An item without a skill key gets 255, which has all eight mask bits set.
  EXPECT_EQ(d.GetSkill(3), 255);
  EXPECT_EQ(d.GetImageIndex(3), 17);
  EXPECT_EQ(d.GetRawData(3), 0x02000ABC);
}

TEST(MapItemDictionary, OutOfRangeIdsAndItemZero) {
  // Number 0 means no item, so the section for item 0 is ignored although it is there.
  auto d = FromText("[map items]\nmax item=2\n[map item 0]\nacid=5\n[map item 2]\nacid=6\n");
  for (int32_t id : {0, -1, 3, 1 << 30}) {
    EXPECT_FALSE(d.ItemExists(id)) << id;
    EXPECT_EQ(d.GetACID(id), 0) << id;
    EXPECT_EQ(d.GetImageIndex(id), 0) << id;
    EXPECT_EQ(d.GetSkill(id), 0) << id;
    EXPECT_EQ(d.GetRawData(id), 0) << id;
    EXPECT_EQ(d.GetDirection(id), 0) << id;
    EXPECT_FALSE(d.ItemAcceptsSkill(id, 1)) << id;
  }
  EXPECT_EQ(d.GetACID(2), 6);
}

TEST(MapItemDictionary, SkillMasks) {
  // Skills are bits: 6 is 2 + 4 and accepts those two but not 1, 0 accepts none, and 257 keeps its
  // low byte, 1.
  auto d = FromText(
      "[map items]\nmax item=3\n[map item 1]\nskill=6\n[map item 2]\nskill=0\n[map item 3]\nskill=257\n");
  struct Case {
    int32_t id;
    uint8_t skill;
    bool accepts;
  };
  for (const Case& c : {Case{1, 2, true}, Case{1, 4, true}, Case{1, 1, false}, Case{2, 1, false},
                        Case{2, 2, false}, Case{2, 4, false}, Case{3, 1, true}, Case{3, 2, false}})
    EXPECT_EQ(d.ItemAcceptsSkill(c.id, c.skill), c.accepts) << c.id << " " << int(c.skill);
  EXPECT_EQ(d.GetSkill(3), 1);
}

TEST(MapItemDictionary, WithoutSectionsNothingExists) {
  TScratchDir dir(true);
  TMapItemDictionary d;
  EXPECT_EQ(d.LoadDictionary(), 0);
  EXPECT_EQ(d.MaxItem, 0);
  EXPECT_FALSE(d.ItemExists(0));
  EXPECT_FALSE(d.ItemExists(1));
  auto neg = FromText("[map items]\nmax item=-5\n");
  EXPECT_TRUE(neg.Items.empty());
}

TEST(MapItemDictionary, ReadsDataGameIni) {
  TScratchDir dir(true);
  dir.Write("Data/game.ini", "[map items]\r\nmax item = 1\r\n[map item 1]\r\nacid = 2\r\n");
  TMapItemDictionary d;
  d.LoadDictionary();
  EXPECT_EQ(d.GetACID(1), 2);
}

TEST(MapItemDictionary, AHugeMaxItemCostsOnlyTheSectionsThereAre) {
  // A "max item" far beyond the 24 bits of a cell is cut down to them; the
  // slots go no further than the highest section.
  auto d = FromText("[map items]\nmax item=2147483647\n[map item 7]\nacid=30\n[map item 16777215]\nacid=31\n"
                    "[map item 16777216]\nacid=32\n");
  EXPECT_EQ(d.MaxItem, 0xFFFFFF);
  EXPECT_EQ(d.GetACID(7), 30);
  EXPECT_EQ(d.GetACID(0xFFFFFF), 31);
  EXPECT_FALSE(d.ItemExists(0x1000000));
  auto small = FromText("[map items]\nmax item=100000000\n[map item 3]\nacid=30\n");
  // Slots 0 to 3 and no more, though the maximum asks for a hundred million.
  EXPECT_LE(small.Items.size(), 4u);
  EXPECT_EQ(small.GetACID(3), 30);
}

TEST(MapItemDictionary, OnlyTheNumberAsWrittenNamesAnItem) {
  // The names a lookup by number would build, nothing else.
  auto d = FromText("[map items]\nmax item=20\n[map item 05]\nacid=1\n[map item 6x]\nacid=2\n[map item  8]\nacid=3\n"
                    "[map item -1]\nacid=4\n[map item 9]\nacid=5\n[map items 10]\nacid=6\n[map item 10]\n");
  // Only 9 passes: a leading zero, trailing text, a second space, a minus sign or another prefix
  // makes a different name, and the section for 10 holds no key.
  for (int32_t id = 0; id <= 20; ++id) EXPECT_EQ(d.ItemExists(id), id == 9) << id;
}
