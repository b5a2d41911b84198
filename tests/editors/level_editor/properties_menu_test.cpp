/*
 * Drives the map properties dialog with scripted key presses in a headless session and checks its
 * fields, its return codes and its exchange with the level. Each test builds one editor, and Run
 * replaces the session and script but keeps that editor, so focus and edited text carry over
 * between runs. Level2Properties fills the dialog from the level and Properties2Level writes it
 * back; the tests call both themselves.
 */
#include "editors/level_editor/properties_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editors/level_editor/map_editor.h"
#include "engine/screen/key_repeat.h"
#include "platform/testing.h"
#include "tests/editors/level_editor/editor_episode.h"
#include "tests/support/embedded_resources.h"
#include "tests/support/scratch_dir.h"
#include "world/level/level_map.h"

namespace {

class PropertiesMenuTest : public ::testing::Test {
 protected:
  PropertiesMenuTest() : Dir(true) {
    WriteEditorEpisode(Dir);
    RegisterTestResources();
    RestartHeadlessSession("");
    Editor = TMapEditor::Create();
  }
  // Returns MenuLoop's answer: 1 for a confirmed dialog, 0 for a cancelled one. The script must be
  // in place before MenuLoop starts, since the loop takes its keys from it.
  int32_t Run(const std::string& script) {
    RestartHeadlessSession(script);
    FlushKeysRepeat();
    return Menu().MenuLoop();
  }
  TPropertiesMenu& Menu() { return *Editor->PropertiesMenu; }

  TScratchDir Dir;
  std::unique_ptr<TMapEditor> Editor;
};

}  // namespace

TEST_F(PropertiesMenuTest, OpensWithTheStartValues) {
  EXPECT_EQ(Menu().EditMapWidth->Text, "64");
  EXPECT_EQ(Menu().EditMapHeight->Text, "64");
  EXPECT_EQ(Menu().EditMapTitle->Text, "");
  EXPECT_EQ(Menu().ComboMapTileSet->GetText(), "blocks");
  EXPECT_EQ(Menu().ComboMapBackground->GetText(), "[kein Hintergrund]");
  EXPECT_EQ(Menu().ComboMapBackground->items, (std::vector<std::string>{"[kein Hintergrund]", "sky"}));
  EXPECT_EQ(Menu().ComboMapBackgroundScrollX->GetText(), "NONE");
  EXPECT_EQ(Menu().ComboMapBackgroundScrollY->GetText(), "NONE");
  EXPECT_EQ(Menu().ComboMapMusic->GetText(), "[keine Musik]");
  EXPECT_EQ(Menu().ComboMapMusic->items, (std::vector<std::string>{"[keine Musik]", "tune"}));
  EXPECT_EQ(Menu().MenuPos, 0);
}

// Each run starts where the last one left the focus: 0 wraps up to 9, 9 wraps down to 0, and two
// Ups from 0 reach 8, whose Enter returns 1.
TEST_F(PropertiesMenuTest, FocusWrapsBothWaysAndEnterOnTheButtonsAnswers) {
  EXPECT_EQ(Run("wait 1\npress 38\nwait 2\npress 13\n"), 0);  // Up from "Breite": "Abbrechen"
  EXPECT_EQ(Menu().MenuPos, 9);
  EXPECT_EQ(Run("wait 1\npress 40\nwait 2\npress 27\n"), 0);  // Down from "Abbrechen": "Breite"
  EXPECT_EQ(Menu().MenuPos, 0);
  EXPECT_EQ(Run("wait 1\npress 38\nwait 2\npress 38\nwait 2\npress 13\n"), 1);
  EXPECT_EQ(Menu().MenuPos, 8);
}

TEST_F(PropertiesMenuTest, EscKeepsTheEditedTextForTheNextOpening) {
  EXPECT_EQ(Run("wait 1\npress 13\nwait 3\ntype \\b\\b37\\n\nwait 8\npress 27\n"), 0);
  EXPECT_EQ(Menu().EditMapWidth->Text, "37");
  EXPECT_EQ(Menu().MenuPos, 0);
  // Properties2Level reads it after a confirmed opening.
  EXPECT_EQ(Run("wait 1\npress 38\nwait 2\npress 38\nwait 2\npress 13\n"), 1);
  Editor->Properties2Level();
  EXPECT_EQ(Editor->Level->MapWidth, 37);
}

TEST_F(PropertiesMenuTest, SizesTheLevelFileCannotHoldAreRefusedAndTheDialogStaysOpen) {
  // The widths lie on both sides of the limits 1 and 4096. The long row of nines exceeds 64 bits,
  // so a conversion that wrapped around could pass for a valid size.
  struct {
    const char* Width;
    bool Accepted;
  } cases[] = {{"0", false}, {"", false}, {"4097", false}, {"99999999999999999999999", false},
               {"4096", true}, {"1", true}};
  for (const auto& c : cases) {
    Menu().EditMapWidth->Text = c.Width;
    Menu().MenuPos = 8;
    // A refused OK leaves the dialog open, so the Esc after it cancels it.
    const int32_t result = Run("wait 1\npress 13\nwait 3\npress 27\n");
    EXPECT_EQ(result, c.Accepted ? 1 : 0) << c.Width;
    const std::vector<std::string> lines = TranscriptLines();
    // \xF6 is the single Latin-1 byte for the umlaut, and the escape ends there because "h" is no
    // hex digit. The same text in UTF-8 would not match.
    const bool told = std::find(lines.begin(), lines.end(), "notice Breite und H\xF6he: 1 bis 4096!") != lines.end();
    EXPECT_EQ(told, !c.Accepted) << c.Width;
  }
}

TEST_F(PropertiesMenuTest, LevelValuesSelectTheirItemsAndNoneForEmptyNames) {
  Editor->Level->MapWidth = 30;
  Editor->Level->MapHeight = 25;
  Editor->Level->Title = "Caves";
  Editor->Level->Tileset = "blocks";
  Editor->Level->Background = "sky";
  Editor->Level->Music = "tune";
  Editor->Level->ScrollX = 2;
  Editor->Level->ScrollY = 1;
  Editor->Level2Properties();
  EXPECT_EQ(Menu().EditMapWidth->Text, "30");
  EXPECT_EQ(Menu().EditMapTitle->Text, "Caves");
  EXPECT_EQ(Menu().ComboMapBackground->GetText(), "sky");
  EXPECT_EQ(Menu().ComboMapMusic->GetText(), "tune");
  EXPECT_EQ(Menu().ComboMapBackgroundScrollX->GetText(), "PARALLAX");
  EXPECT_EQ(Menu().ComboMapBackgroundScrollY->GetText(), "NORMAL");
  Editor->Level->Background = "";
  Editor->Level->Music = "missing";
  Editor->Level2Properties();
  EXPECT_EQ(Menu().ComboMapBackground->GetText(), "[kein Hintergrund]");
  EXPECT_EQ(Menu().ComboMapMusic->GetText(), "tune");  // a name in no item leaves it
  // The placeholder item goes back as an empty name, not as its caption, and the music becomes the
  // item still selected, so "missing" is overwritten by "tune".
  Editor->Properties2Level();
  EXPECT_EQ(Editor->Level->Background, "");
  EXPECT_EQ(Editor->Level->Music, "tune");
  EXPECT_EQ(Editor->Level->ScrollX, 2);
}
