#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/startup/settings.h"
#include "engine/text/textview.h"
#include "game/menus/help_menu_screen.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/renderer_screen.h"

namespace {

// Records the files it was given instead of paging them.
class TRecordingView : public TTextView {
 public:
  explicit TRecordingView(std::vector<std::string>& shown) : Shown(shown) {}
  bool LoadFile(const std::string& source) override {
    Shown.push_back(source);
    return true;
  }
  void ShowLoop(int32_t) override {}
  std::vector<std::string>& Shown;
};

struct THelpRun {
  // items: the language's number of help entries; files: which of the six
  // help texts exist.
  THelpRun(const std::string& script, int items, std::vector<int> files) : S(script) {
    WriteSolidPng(S.Dir.File("Data/Graphics/helpmenu_items.png"), 128, 160, 0x112233);
    WriteSolidPng(S.Dir.File("Data/Graphics/helpmenu_cursor.png"), 16, 16, 0x445566);
    S.Dir.Write("Data/Languages/Help.ini", "[text files]\nhelp_menu_items=" + std::to_string(items) + "\n");
    S.Settings.LoadLanguage("Help");
    for (int f : files) S.Dir.Write(S.Menu->HelpMenu->EntryFile(f), "^P\nText\n");
    S.Menu->HelpMenu->TextView = std::make_unique<TRecordingView>(Shown);
  }
  std::string Entry(int k) const { return S.Menu->HelpMenu->EntryFile(k); }
  TMenuServices S;
  std::vector<std::string> Shown;
};

}  // namespace

TEST(HelpMenu, EntriesAreTheLanguagesSixTextFiles) {
  THelpRun r("", 6, {});
  const char* names[] = {"menu", "game", "story", "order", "about_vantor", "help"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(r.Entry(k), std::string("Data/Text/") + names[k] + ".txt");
  EXPECT_EQ(r.Entry(6), "");
}

TEST(HelpMenu, TheCursorWrapsOverTheLanguagesEntryCountAndEnterOpensItsText) {
  struct Case {
    const char* what;
    int items;
    std::string keys;  // script lines between the first wait and Esc
    std::vector<int> opened;
    int cursor;        // where Esc leaves it
  } cases[] = {
      {"Up on the first of three goes to the third", 3, "press 38\nwait 2\npress 13\n", {2}, 2},
      {"Down past the last of three goes to the first", 3, "press 40\nwait 2\npress 40\nwait 2\npress 40\nwait 2\npress 13\n", {0}, 0},
      {"entries past six do nothing; the wrap comes at eight", 8,
       "press 38\nwait 2\npress 13\nwait 2\npress 38\nwait 2\npress 13\nwait 2\npress 38\nwait 2\npress 13\n", {5}, 5},
  };
  for (const Case& c : cases) {
    THelpRun r("wait 1\n" + c.keys + "wait 2\npress 27\n", c.items, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(r.S.Menu->HelpMenu->MenuLoop(), 0) << c.what;
    std::vector<std::string> expected;
    for (int k : c.opened) expected.push_back(r.Entry(k));
    EXPECT_EQ(r.Shown, expected) << c.what;
    EXPECT_EQ(r.S.Menu->HelpMenu->Cursor, c.cursor) << c.what;
  }
}

TEST(HelpMenu, AMissingTextLeavesTheMenuOpenAndEachOpeningStartsOnTheFirstEntry) {
  // Only "story" exists: Enter on "menu" does nothing, the menu stays and
  // takes the Down and Enter that follow.
  THelpRun r("wait 1\npress 13\nwait 2\npress 40\nwait 2\npress 40\nwait 2\npress 13\nwait 2\npress 27\n"
             "wait 2\npress 13\nwait 2\npress 27\n",
             6, {2});
  r.S.Menu->HelpMenu->MenuLoop();
  EXPECT_EQ(r.Shown, (std::vector<std::string>{r.Entry(2)}));
  // Second opening: Enter at once is on entry 0 again, whose file is missing.
  r.S.Menu->HelpMenu->MenuLoop();
  EXPECT_EQ(r.Shown.size(), 1u);
  EXPECT_EQ(r.S.Menu->HelpMenu->Cursor, 0);
}

TEST(HelpMenu, F1InsideTheMenuLooksForTheBareNameHelp) {
  THelpRun r("wait 1\npress 112\nwait 2\npress 27\n", 6, {5});
  r.S.Dir.Write("help", "^P\nText\n");
  r.S.Menu->HelpMenu->MenuLoop();
  EXPECT_EQ(r.Shown, (std::vector<std::string>{"help"}));
}
