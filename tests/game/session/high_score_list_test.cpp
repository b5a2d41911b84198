/*
 * Checks how the high-score table ranks a new score and how it survives a trip through scores.dat.
 * Table builds rows in memory, and FileOf spells out the bytes those rows should have on disk, so
 * saving is compared with a separate encoding and loading can be fed altered copies of it. The
 * file tests create a scratch folder before they save or load, because the list's calls take no
 * path.
 */
#include "game/session/high_score_list.h"

#include <gtest/gtest.h>

#include "tests/support/be_bytes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/small_disk.h"

namespace {

// A table of eight rows with the given scores, names "R0".."R7".
THighScoreList Table(std::initializer_list<int32_t> scores) {
  THighScoreList list;
  int i = 0;
  for (int32_t s : scores) {
    auto e = std::make_shared<THighScoreEntry>();
    e->Name = "R" + std::to_string(i++);
    e->Score = s;
    list.Entries.push_back(e);
  }
  return list;
}

std::vector<std::string> Names(const THighScoreList& list) {
  std::vector<std::string> names;
  for (const auto& e : list.Entries) names.push_back(e->Name);
  return names;
}

// The file bytes of the table, its checksum as given (or the true sum).
TBeBytes FileOf(const THighScoreList& list) {
  TBeBytes b;
  // The sum is unsigned so that overflow wraps instead of being undefined: two scores of
  // 2000000000 already make 4000000000, which no int32_t holds.
  uint32_t sum = 0;
  for (const auto& e : list.Entries) {
    b.Str(e->Name).Int(e->Score).Int(e->Info);
    sum += static_cast<uint32_t>(e->Score);
  }
  b.Int(static_cast<int32_t>(sum));
  return b;
}

}  // namespace

TEST(HighScoreList, QualifiesOnlyAboveTheLastRow) {
  THighScoreList list;
  list.LoadDefaults();
  // Every default row scores 10000, so an equal score does not qualify, and 10001 goes straight to
  // the top.
  EXPECT_FALSE(list.IsHighScore(10000));
  EXPECT_TRUE(list.IsHighScore(10001));
  EXPECT_EQ(list.Insert("new", 10001, 0), 0);
  EXPECT_EQ(list.Entries[0]->Name, "new");
  EXPECT_EQ(list.Entries[1]->Name, "Vantorix '91");
  EXPECT_EQ(list.Entries[7]->Name, "Ivo Stramm");  // the old last row dropped out
}

TEST(HighScoreList, TiesStayAboveTheNewRowAndRowsKeepTheirIdentity) {
  struct Case {
    int32_t score;
    int32_t rank;
  };
  // 500 passes below the three rows that already hold it and lands on 4, ahead of 300; 501 goes
  // above them to 1; 101 takes the last row; 100 only equals the last row and is refused with -1.
  for (const Case& c : {Case{500, 4}, Case{501, 1}, Case{101, 7}, Case{100, -1}}) {
    THighScoreList list = Table({900, 500, 500, 500, 300, 200, 150, 100});
    auto second = list.Entries[1];
    EXPECT_EQ(list.Insert("X", c.score, 0), c.rank) << c.score;
    if (c.rank < 0) {
      EXPECT_EQ(Names(list), Names(Table({900, 500, 500, 500, 300, 200, 150, 100})));
      continue;
    }
    EXPECT_EQ(list.Entries[c.rank]->Name, "X");
    // This compares pointers: the entry itself must move, not a copy of it. Rank 1 pushes it down
    // to row 2, while ranks 4 and 7 leave it on row 1.
    EXPECT_EQ(list.Entries[c.rank == 1 ? 2 : 1], second) << c.score;
    EXPECT_EQ(list.Entries.size(), 8u);
    for (int i = 1; i < 8; ++i) EXPECT_GE(list.Entries[i - 1]->Score, list.Entries[i]->Score);
  }
}

TEST(HighScoreList, FileRoundTripIsByteExact) {
  TScratchDir dir(true);
  THighScoreList list = Table({2000000000, 2000000000, 7, 6, 5, 4, 3, -2});  // the sum wraps
  list.Entries[3]->Info = 77;
  list.Entries[5]->Name = "\xe9t\xe9";
  list.SaveToFile();
  EXPECT_EQ(dir.Read("scores.dat"), FileOf(list).Data);
  EXPECT_EQ(TemporariesIn(dir.Path), "");

  THighScoreList back;
  back.LoadFromFile();
  EXPECT_EQ(Names(back), Names(list));
  EXPECT_EQ(back.Entries[0]->Score, 2000000000);
  EXPECT_EQ(back.Entries[7]->Score, -2);
  EXPECT_EQ(back.Entries[3]->Info, 77);
}

TEST(HighScoreList, DefaultsSaveAndLoadAgain) {
  TScratchDir dir(true);
  THighScoreList list;
  list.LoadDefaults();
  list.SaveToFile();
  // These rows differ from the defaults in name and score, so a load that changed nothing would
  // show.
  THighScoreList back = Table({1, 1, 1, 1, 1, 1, 1, 1});
  back.LoadFromFile();
  EXPECT_EQ(Names(back), (std::vector<std::string>{"Vantorix '91", "", "Mira Tolvane", "Oskar Brell", "Lena Vask",
                                                   "Pim Ardell", "Ivo Stramm", ""}));
  for (const auto& e : back.Entries) EXPECT_EQ(e->Score, 10000);
}

TEST(HighScoreList, DamagedFilesGiveTheDefaults) {
  const THighScoreList good = Table({80, 70, 60, 50, 40, 30, 20, 10});
  const std::string bytes = FileOf(good).Data;
  std::string scoreChanged = bytes;
  // Offset 9: four bytes of name length, two of name, then the last of the four score bytes. 80
  // becomes 81, and the stored sum no longer matches.
  scoreChanged[2 + 4 + 4 - 1] ^= 1;  // low byte of row 0's score ("R0" is 2 bytes)
  std::string nameChanged = bytes;
  nameChanged[4] = 'Q';  // a name character: not in the checksum
  std::string negativeLength = bytes;
  negativeLength[0] = '\xff';
  std::string hugeLength = bytes;
  hugeLength[1] = '\x7f';

  struct Case {
    const char* what;
    std::string data;
    bool stands;
  };
  // A row takes 14 bytes here, so the cut at 20 ends row 1 after its name and before its score.
  const Case cases[] = {
      {"intact", bytes, true},
      {"score byte changed", scoreChanged, false},
      {"name character changed", nameChanged, true},
      {"negative name length", negativeLength, false},
      {"name longer than the file", hugeLength, false},
      {"checksum cut off", bytes.substr(0, bytes.size() - 2), false},
      {"cut inside a row", bytes.substr(0, 20), false},
      {"empty file", "", false},
  };
  for (const Case& c : cases) {
    TScratchDir dir(true);
    dir.Write("scores.dat", c.data);
    THighScoreList list;
    list.LoadFromFile();
    ASSERT_EQ(list.Entries.size(), 8u) << c.what;
    EXPECT_EQ(list.Entries[0]->Name, c.stands ? (c.data[4] == 'Q' ? "Q0" : "R0") : "Vantorix '91") << c.what;
  }
}

TEST(HighScoreList, MissingFileGivesTheDefaultsAndCreatesNothing) {
  TScratchDir dir(true);
  THighScoreList list;
  list.LoadFromFile();
  EXPECT_EQ(list.Entries.size(), 8u);
  EXPECT_EQ(list.Entries[2]->Name, "Mira Tolvane");
  EXPECT_FALSE(dir.Exists("scores.dat"));
}
