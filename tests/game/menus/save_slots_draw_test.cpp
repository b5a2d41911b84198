#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/screen/renderer.h"
#include "game/menus/load_game_menu.h"
#include "platform/font.h"
#include "platform/pixmap.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/screen_probe.h"

namespace {

const std::string kLongTitle = "A VERY LONG TITLE FOR A SAVED GAME IN THE MOSSY GLADE";

// Pixels of the colour in slot i's text rows that lie outside its text box
// and off its frame: to the right of the box, in the gap before the frame
// and beyond the frame (window pixels at twice the virtual screen).
int InkBesideTheBox(const std::shared_ptr<TPixmap>& picture, const TLoadGameMenu& menu, int32_t i, uint32_t rgb) {
  const TLoadGameMenu::TBox b = menu.SlotTextBox(i);
  const int frameColumn = b.X + b.W + 1;  // the slot's frame, one pixel past the gap
  int n = 0;
  for (int y = 2 * b.Y; y < 2 * (b.Y + b.H); ++y)
    for (int x = 2 * (b.X + b.W); x < picture->Width; ++x)
      if (x / 2 != frameColumn && (picture->ReadPixel(x, y) & 0xFFFFFF) == rgb) ++n;
  return n;
}

}  // namespace

// A title wider than its slot is cut at the slot's text box, and so is the
// old title behind the edit field while a new one is typed over it.
TEST(SaveSlotsDraw, ALongTitleIsClippedToItsSlotInTheListAndBehindTheEditField) {
  TMenuServices s("wait 1\npress 13\nwait 3\ntype \\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b\nwait 20\n"
                  "snap edit.png\ntype \\e\nwait 3\npress 27\n");
  TSaveGameMenu menu;
  menu.Init(*s.Menu, "Save");
  SetImageFont(s.Rend->FontMENU);
  const TLoadGameMenu::TBox box = menu.SlotTextBox(0);
  ASSERT_GT(TextWidth(kLongTitle), box.W + 40);
  SetImageFont(s.Rend->FontDEF);
  const uint32_t selected = static_cast<uint32_t>(s.Rend->PaletteColor(s.Menu->WinSelTextColor));

  menu.MenuItems.assign(kSaveSlots, "");
  menu.MenuItems[0] = kLongTitle;
  menu.Draw(0);
  const std::shared_ptr<TPixmap> list = GrabScreen();
  EXPECT_GT(BoxOfIn(list, selected).X1, 2 * box.X + 40);  // the title is drawn
  EXPECT_EQ(InkBesideTheBox(list, menu, 0, selected), 0);

  // The slot list is read from the files, so the title goes into slot 0's file.
  s.Dir.Write("Saves/SaveGame0.sav", std::string("\0\0\0", 3) + static_cast<char>(kLongTitle.size()) + kLongTitle);
  EXPECT_EQ(menu.MenuLoop(), 0);
  const std::shared_ptr<TPixmap> edit = LoadPixmap(s.Dir.File("edit.png"));
  ASSERT_TRUE(edit);
  EXPECT_EQ(InkBesideTheBox(edit, menu, 0, selected), 0);
  EXPECT_NE(BoxOfIn(edit, selected), TBox{});
  EXPECT_FALSE(s.Dir.Exists("Saves/SaveGame1.sav"));
}
