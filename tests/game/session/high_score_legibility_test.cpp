#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/startup/config.h"
#include "game/session/game.h"
#include "game/session/high_score_list.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "tests/game/session/episode_game.h"
#include "tests/support/be_bytes.h"
#include "tests/support/contrast.h"
#include "tests/support/screen_probe.h"
#include "world/state/game_state.h"

namespace {

// A high-score demo in which the hero stands for a second and a half at the
// start of the level.
std::string StandingDemo(const std::string& level) {
  std::string path = "DATA/LEVELS/" + level + ".MAP";
  for (char& c : path) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return TBeBytes().Str(path).Int(0).Byte(3).Byte(5).Byte(0).Byte(0).Int(20000).Int(0).Byte(2).Int(-2).Data +
         std::string(90, '\0');
}

struct TRowContrast {
  double Median = 0;  // of the pixels around the letters against the text colour
  double Faint = 0;   // the share of them the letters hardly stand out from
  int Ink = 0;        // letter pixels
};

// One table row of a snap: `letters` holds the table alone, drawn on a clear
// colour no letter has; the pixels of the snap that lie within two pixels of
// a letter but not on one are what the letters are read against.
TRowContrast RowContrast(const TPixmap& snap, const TPixmap& letters, uint32_t clear, int row, uint32_t text) {
  const TGlobalConsts& g = GlobalConsts;
  auto letter = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < letters.Width && y < letters.Height &&
           (letters.ReadPixel(x, y) & 0xFFFFFF) != clear;
  };
  std::vector<double> around;
  TRowContrast r;
  const int top = 2 * (g.HS_NAMES_Y + g.TILE_HEIGHT * row);  // window pixels, twice the virtual ones
  for (int y = top; y < top + 2 * g.TILE_HEIGHT && y < snap.Height; ++y)
    for (int x = 0; x < snap.Width; ++x) {
      if (letter(x, y)) {
        ++r.Ink;
        continue;
      }
      bool near = false;
      for (int dy = -2; dy <= 2 && !near; ++dy)
        for (int dx = -2; dx <= 2 && !near; ++dx) near = letter(x + dx, y + dy);
      if (near) around.push_back(ContrastRatio(snap.ReadPixel(x, y) & 0xFFFFFF, text));
    }
  if (around.empty()) return r;
  std::sort(around.begin(), around.end());
  r.Median = around[around.size() / 2];
  r.Faint = static_cast<double>(std::count_if(around.begin(), around.end(), [](double c) { return c < 1.5; })) /
            static_cast<double>(around.size());
  return r;
}

}  // namespace

// The table is drawn in one colour over whatever the high-score demo shows;
// over the start of every level of the episode each row stands out from
// what lies behind it. (The world map is left out: its sand paths are as
// bright as the brightest text colour, and no high-score demo plays there.)
TEST(HighScoreTable, ReadsOverEveryLevelOfTheEpisode) {
  std::vector<std::string> levels;
  {
    TEpisodeGame probe;
    levels = GlobalConsts.LVL_FILES;
  }
  ASSERT_FALSE(levels.empty());
  for (const std::string& level : levels) {
    SCOPED_TRACE(level);
    TEpisodeGame e("wait 60\nsnap table.png\n");
    e.Dir.Write("Data/Demos/highscore.dmo", StandingDemo(level));
    TGame& g = *e.Game;
    g.HighScores->LoadDefaults();
    const uint32_t text = static_cast<uint32_t>(e.Rend->PaletteColor(GlobalConsts.HS_TEXT_COLOR)) & 0xFFFFFF;
    EXPECT_FALSE(g.ShowHighScores(false));
    const std::shared_ptr<TPixmap> snap = LoadPixmap(e.Dir.File("table.png"));
    ASSERT_NE(snap, nullptr);
    const uint32_t clear = 0xFF00FF;
    SetClsColor(0xFF, 0x00, 0xFF);
    ClearScreen();
    g.DrawHighScores();
    const std::shared_ptr<TPixmap> letters = GrabScreen();
    for (int row = 0; row < 8; ++row) {
      const TRowContrast c = RowContrast(*snap, *letters, clear, row, text);
      EXPECT_GT(c.Ink, 0) << "row " << row;
      EXPECT_GE(c.Median, 3.0) << "row " << row;
      EXPECT_LE(c.Faint, 0.2) << "row " << row;
    }
  }
}

// The name of a new high score is typed into a field in the table's colours.
TEST(HighScoreTable, TheNameFieldReads) {
  TEpisodeGame e("wait 5\ntype ANNA\nwait 8\nsnap entry.png\ntype \\n\nwait 5\npress 65\n");
  TGame& g = *e.Game;
  g.HighScores->LoadDefaults();
  g.Gamestate->Score = 10001;  // above every default row: the field lies on row 0
  g.ShowHighScores(true);
  const TGlobalConsts& c = GlobalConsts;
  const uint32_t text = static_cast<uint32_t>(e.Rend->PaletteColor(c.HS_TEXT_COLOR)) & 0xFFFFFF;
  const uint32_t back = static_cast<uint32_t>(e.Rend->PaletteColor(c.HS_BACK_COLOR)) & 0xFFFFFF;
  EXPECT_GE(ContrastRatio(text, back), 7.0);
  const std::shared_ptr<TPixmap> snap = LoadPixmap(e.Dir.File("entry.png"));
  ASSERT_NE(snap, nullptr);
  int letters = 0, field = 0;
  for (int y = 2 * c.HS_NAMES_Y; y < 2 * (c.HS_NAMES_Y + 10); ++y)
    for (int x = 2 * c.HS_NAMES_X; x < 2 * (c.HS_NAMES_X + c.HS_NAMES_WIDTH); ++x) {
      const uint32_t p = snap->ReadPixel(x, y) & 0xFFFFFF;
      letters += p == text;
      field += p == back;
    }
  EXPECT_GT(letters, 0);
  EXPECT_GT(field, letters);
  EXPECT_EQ(g.HighScores->Entries[0]->Name, "ANNA");
}
