#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/startup/settings.h"
#include "game/menus/graphics_menu.h"
#include "game/menus/language_menu.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "tests/game/menus/menu_fixture.h"

namespace {

// The services with the settings of the mode the test screen runs in.
struct TGraphicsRun {
  explicit TGraphicsRun(const std::string& script) : S(script) {
    TSettings& t = S.Settings;
    t.Width = 640;
    t.Height = 480;
    t.Bits = 32;
    t.Hz = 60;
    t.Windowed = 0;
    Menu.Init(*S.Menu, "Graphics");
  }
  // The modes opened after the test screen's own.
  std::vector<std::string> Modes() const {
    std::vector<std::string> modes;
    // rfind with position 0 only matches at the start of the line, so it works as a prefix test.
    for (const std::string& line : TranscriptLines())
      if (line.rfind("mode ", 0) == 0) modes.push_back(line);
    // The first line comes from opening the test screen. The check is needed because erasing from
    // an empty vector is undefined.
    if (!modes.empty()) modes.erase(modes.begin());
    return modes;
  }
  // S is declared before Menu, so it is built first and destroyed last; Menu is initialised with
  // the wrist menu that S owns.
  TMenuServices S;
  TGraphicsMenu Menu;
};

// Script lines: Down n times, each followed by a short wait.
std::string Downs(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "press 40\nwait 2\n";
  return s;
}

}  // namespace

TEST(GraphicsMenu, DepthCyclesThrough16And24And32) {
  EXPECT_EQ(NextDepth(32), 16);
  // A depth outside the cycle, such as 8, goes to 16.
  EXPECT_EQ(NextDepth(8), 16);
  EXPECT_EQ(NextDepth(16), 24);
  EXPECT_EQ(NextDepth(24), 32);
}

TEST(GraphicsMenu, ListsHoldEachRateAndResolutionOnceNewestFirst) {
  TGraphicsRun r("");
  // The rates come in the order 60, 75, 60. The repeat is dropped and the rest is turned round,
  // giving 75, 60; the sizes go the same way.
  r.Menu.Modes = {{640, 480, 32, 60}, {640, 480, 16, 75}, {800, 600, 32, 60}};
  r.Menu.GetRates();
  r.Menu.GetResolutions();
  EXPECT_EQ(r.Menu.Rates, (std::vector<int32_t>{75, 60}));
  EXPECT_EQ(r.Menu.Resolutions, (std::vector<std::string>{"800x600", "640x480"}));
}

TEST(GraphicsMenu, EscDropsPendingChangesAndTheNextVisitShowsTheSettings) {
  // Resolution, depth, rate and windowed each changed, then Esc; then a
  // second visit left at once.
  TGraphicsRun r("wait 1\npress 13\nwait 2\n" + Downs(1) + "press 13\nwait 2\n" + Downs(1) + "press 13\nwait 2\n" +
                 Downs(1) + "press 13\nwait 2\npress 27\nwait 2\npress 27\n");
  r.Menu.MenuLoop();
  const TSettings& t = r.S.Settings;
  EXPECT_EQ(t.Width, 640);
  EXPECT_EQ(t.Bits, 32);
  EXPECT_EQ(t.Windowed, 0);
  // The first visit ended on the windowed row, so the cursor is put back for the second one.
  r.Menu.MenuPos = 0;
  r.Menu.MenuLoop();
  EXPECT_EQ(r.Menu.Infos, (std::vector<std::string>{"640x480", "32 Bit", "60 Hz", "off"}));
  EXPECT_TRUE(r.Modes().empty());
}

// The rows are resolution, depth, rate, windowed and Apply, so three Downs reach the windowed row
// and one more reaches Apply.
TEST(GraphicsMenu, ApplyOpensTheNewModeAndWindowedPassesDepth0) {
  // Resolutions newest first: 1280x960, 1024x768, 800x600, 640x480. From
  // 640x480 the next is the first again; Windowed on; Apply.
  TGraphicsRun r("wait 1\npress 13\nwait 2\npress 13\nwait 2\n" + Downs(3) + "press 13\nwait 2\n" + Downs(1) +
                 "press 13\nwait 2\npress 27\n");
  ASSERT_EQ(r.Menu.Resolutions.back(), "640x480");
  r.Menu.MenuLoop();
  const TSettings& t = r.S.Settings;
  // The first Enter wraps from the last entry to index 0 and the second moves on to index 1. This
  // only holds while 640x480 is the last entry, which is asserted above.
  const std::string second = r.Menu.Resolutions[1];
  EXPECT_EQ(std::to_string(t.Width) + "x" + std::to_string(t.Height), second);
  EXPECT_EQ(t.Windowed, 1);
  EXPECT_EQ(t.Bits, 32);  // kept, but not asked for
  ASSERT_EQ(r.Modes().size(), 1u);
  EXPECT_EQ(r.Modes()[0], "mode " + std::to_string(t.Width) + " " + std::to_string(t.Height) + " 0 60");
  EXPECT_EQ(GraphicsWidth(), t.Width);
}

TEST(GraphicsMenu, AFailingApplyReopensTheModeThatRanAndKeepsItsSettings) {
  // A size the display cannot open; the question about it is answered "No"
  // (open it anyway). The test screen runs as a 640 x 480 window, while the
  // settings ask for full screen at 32 bits.
  TGraphicsRun r("answer no\nwait 1\npress 13\nwait 2\n" + Downs(4) + "press 13\nwait 2\npress 27\n");
  r.S.Settings.Language->GraphicsMenuFailed = "Back to the old mode.";
  r.Menu.Resolutions = {"0x0"};
  r.Menu.MenuLoop();
  const TSettings& t = r.S.Settings;
  EXPECT_EQ(t.Width, 640);
  EXPECT_EQ(t.Height, 480);
  EXPECT_EQ(t.Bits, 32);
  EXPECT_EQ(r.Modes(), (std::vector<std::string>{"mode 640 480 0 60"}));
  EXPECT_EQ(GraphicsWidth(), 640);
  std::vector<std::string> notices;
  for (const std::string& line : TranscriptLines())
    if (line.rfind("notice ", 0) == 0) notices.push_back(line);
  EXPECT_EQ(notices, (std::vector<std::string>{"notice Back to the old mode."}));
  EXPECT_EQ(r.Menu.Infos[0], "640x480");
}

TEST(GraphicsMenu, WithNoDisplayModesResolutionAndRateStayAndApplyKeepsTheMode) {
  TGraphicsRun r("wait 1\npress 13\nwait 2\n" + Downs(2) + "press 13\nwait 2\n" + Downs(2) + "press 13\nwait 2\npress 27\n");
  r.Menu.Modes.clear();
  // Init has already filled both lists, so they have to be built again after the modes are
  // cleared.
  r.Menu.GetRates();
  r.Menu.GetResolutions();
  r.Menu.MenuLoop();
  EXPECT_EQ(r.Menu.Infos, (std::vector<std::string>{"640x480", "32 Bit", "60 Hz", "off"}));
  // Apply still opens a mode, but with the values that were already set.
  EXPECT_EQ(r.Modes(), (std::vector<std::string>{"mode 640 480 32 60"}));
}

namespace {

// Records the texts of its message boxes.
class TRecordingLanguageMenu : public TLanguageMenu {
 public:
  void ShowMessage(const std::string& text, const std::vector<std::string>& options) override {
    Messages.push_back(text);
    // The real box is still shown after the text is recorded, so a script has to close it, here
    // with key 32.
    TLanguageMenu::ShowMessage(text, options);
  }
  std::vector<std::string> Messages;
};

struct TLanguageRun {
  explicit TLanguageRun(const std::string& script) : S(script) {
    // One extension is in lower case and one in upper case, and the text file must be left out of
    // the list.
    S.Dir.Write("Data/Languages/Deutsch.ini", "[language menu]\nrestart=Neustart noetig.\n");
    S.Dir.Write("Data/Languages/Francais.INI", "[language menu]\nrestart=Redemarrez.\n");
    S.Dir.Write("Data/Languages/readme.txt", "not a language");
    Menu.Init(*S.Menu, "Language");
  }
  TMenuServices S;
  TRecordingLanguageMenu Menu;
};

}  // namespace

TEST(LanguageMenu, ListsTheLanguageFilesAndMarksTheCurrentOneOrElseTheDefault) {
  TLanguageRun r("");
  // A state of 0 marks the current language and 1 the others. The stored name is matched without
  // its extension and without regard to case, so "deutsch" finds Deutsch.ini.
  struct Case {
    const char* stored;
    std::vector<uint8_t> states;
  } cases[] = {
      {"", {0, 1, 1}},
      {"Klingon", {0, 1, 1}},  // no file of that name
      {"deutsch", {1, 0, 1}},
      {"FRANCAIS", {1, 1, 0}},
  };
  for (const Case& c : cases) {
    r.S.Settings.LanguageFile = c.stored;
    r.Menu.GetLanguages();
    r.Menu.MarkLanguage();
    EXPECT_EQ(r.Menu.MenuItems, (std::vector<std::string>{"English (Default)", "Deutsch", "Francais"}));
    EXPECT_EQ(r.Menu.MenuStates, c.states) << c.stored;
  }
}

TEST(LanguageMenu, ChoosingALanguageLoadsItAndTellsTheRestartInTheNewLanguage) {
  // Deutsch, then Francais (an upper-case extension), then the default.
  TLanguageRun r("wait 1\npress 40\nwait 2\npress 13\nwait 2\npress 32\nwait 2\npress 40\nwait 2\npress 13\nwait 2\n"
                 "press 32\nwait 2\npress 40\nwait 2\npress 13\nwait 2\npress 32\nwait 2\npress 27\n");
  // The third Down wraps from Francais on row 2 to the default on row 0.
  r.Menu.MenuLoop();
  EXPECT_EQ(r.Menu.Messages, (std::vector<std::string>{"Neustart noetig.", "Redemarrez.",
                                                       "You need to restart the game for all changes to take effect."}));
  EXPECT_EQ(r.S.Settings.LanguageFile, "");
  EXPECT_EQ(r.Menu.MenuStates, (std::vector<uint8_t>{0, 1, 1}));
}

TEST(GraphicsMenu, ApplySettingsIsDrawnThreeRowsBelowTheValues) {
  TGraphicsRun r("");
  // Draw is called without MenuLoop, so the row texts are brought up to date by hand. The fixed
  // cursor and AnimState make the picture repeatable.
  r.Menu.GetCurrentSettings();
  r.Menu.UpdateInfos();
  r.Menu.MenuPos = 0;
  r.Menu.AnimState = 0;
  ClearScreen();
  r.Menu.Draw(0);
  const auto shot = GrabScreenToPixmap(0, 0, 640, 480);
  // Takes menu coordinates and doubles them for the screen scale of 2; the mask drops the alpha
  // byte.
  auto at = [&](int vx, int vy) { return shot->ReadPixel(vx * 2, vy * 2) & 0xFFFFFF; };
  // Icons at x 82: rows 0-3 at y 84, 92, 100, 108; rows 4-6 empty; Apply at 140.
  for (int row : {0, 1, 2, 3}) EXPECT_EQ(at(82, 84 + 8 * row), kIconColors[0]) << row;
  for (int row : {4, 5, 6}) EXPECT_EQ(at(82, 84 + 8 * row), kMenuBackground) << row;
  // Apply is the fifth item but is drawn in the place of row 7: 84 + 8 * 7 = 140.
  EXPECT_EQ(at(82, 140), kIconColors[0]);
}
