/*
 * Runs the level-properties dialog as a keyboard loop over ten controls and supplies the helpers
 * that check its size texts and scroll its lists. Init has to come first, because Draw and
 * MenuLoop use the renderer and controls it stores. MenuLoop then draws, handles at most one key
 * and refreshes, pass after pass, until OK or a cancel ends it. MenuPos links the parts: it picks
 * the marker that Draw shows and the control that Enter opens. Results are not returned but stay
 * in the controls, where the caller reads them.
 */
#include "editors/level_editor/properties_menu.h"

#include <cstdint>

#include "engine/gui/folder_listing.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"
#include "world/level/level.h"

namespace {
// Positions 0 to 7 are the input fields, 8 and 9 the buttons. The switch in MenuLoop and the order
// of kMarkers depend on this numbering.
constexpr int32_t kControls = 10;
constexpr int32_t kOK = 8, kCancel = 9;

// The names of the files, without folder and extension.
std::vector<std::string> Names(const std::vector<std::string>& files) {
  std::vector<std::string> names;
  for (const std::string& f : files) names.push_back(StripAll(f));
  return names;
}

struct TMarker {
  int32_t Dx, Dy;
};
// Offsets from the dialog's corner to the focus mark of each field, indexed by MenuPos. The
// buttons need none, as they are told to draw their own focus.
const TMarker kMarkers[8] = {{3, 28}, {133, 28}, {3, 54}, {3, 79}, {3, 104}, {3, 128}, {123, 128}, {3, 154}};
}  // namespace

int64_t SizeFromText(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    // Reading ends at the first character that is no digit: "64x" gives 64, while "x64", "-5" and
    // an empty text give 0.
    if (c < '0' || c > '9') break;
    v = v * 10 + (c - '0');
    if (v > INT32_MAX) return INT64_MAX;  // no longer a size: stop before it overflows
  }
  return v;
}

bool LevelSizeValid(const std::string& text) {
  const int64_t v = SizeFromText(text);
  // The 0 for a missing number and the INT64_MAX for an overlong one both lie outside the range,
  // so neither needs a test of its own.
  return v >= 1 && v <= MAX_LEVEL_SIZE;
}

void SelectListItem(TListBox& box, int32_t index) {
  if (index < 0 || index >= box.ItemCount) return;
  box.SelItem = index;
  // Scrolls no further than needed: an item above the view becomes the top line, one below it the
  // last line. With TopItem 0 and 5 lines, index 7 gives TopItem 3, showing 3 to 7.
  if (box.SelItem < box.TopItem) box.TopItem = box.SelItem;
  if (box.MaxLines > 0 && box.SelItem >= box.TopItem + box.MaxLines) box.TopItem = box.SelItem - box.MaxLines + 1;
}

std::vector<std::string> TPropertiesMenu::GetBackgroundList() {
  // Entry 0 stands for no background, so the pictures start at index 1; the music list is built
  // the same way. The tile set list has no such entry and is empty when the folder holds no match.
  std::vector<std::string> list = {"[kein Hintergrund]"};
  for (const std::string& n : Names(ListDirectory("Data/Graphics/Backgrounds/", {"png"}, 1))) list.push_back(n);
  return list;
}

std::vector<std::string> TPropertiesMenu::GetTilesetList() {
  return Names(ListDirectory("Data/Tileset/", {"til"}, 1));
}

std::vector<std::string> TPropertiesMenu::GetMusicList() {
  std::vector<std::string> list = {"[keine Musik]"};
  for (const std::string& n : Names(ListDirectory("Data/Music/", {}, 1))) list.push_back(n);
  return list;
}

void TPropertiesMenu::Init(TRenderer& renderer) {
  Rend = &renderer;
  // Set before the controls are made, because their positions are fixed from X and Y at creation;
  // changing these later would move the window and labels but not the controls.
  X = 10;
  Y = 22;
  auto edit = [&](int32_t x, int32_t y, int32_t w, bool digits) {
    std::unique_ptr<TEdit> e = TEdit::Create(X + x, Y + y, w, 10, TextColor, BackColor, renderer);
    e->DrawBorder = 1;
    e->Filter = digits ? 1 : 0;
    // Gives both size fields a valid number from the start, so OK works without typing.
    if (digits) e->Text = "64";
    return e;
  };
  EditMapWidth = edit(60, 25, 50, true);
  EditMapHeight = edit(180, 25, 50, true);
  EditMapTitle = edit(10, 50, 220, false);
  auto combo = [&](int32_t x, int32_t y, int32_t w, int32_t h, const std::vector<std::string>& items) {
    std::unique_ptr<TComboBox> c = TComboBox::Create(X + x, Y + y, w, h, renderer, 10);
    c->SetItems(items);
    return c;
  };
  const std::vector<std::string> scrolling = {"NONE", "NORMAL", "PARALLAX"};
  ComboMapTileSet = combo(10, 75, 220, 40, GetTilesetList());
  ComboMapBackground = combo(10, 100, 220, 40, GetBackgroundList());
  ComboMapBackgroundScrollX = combo(50, 125, 60, 30, scrolling);
  ComboMapBackgroundScrollY = combo(170, 125, 60, 30, scrolling);
  ComboMapMusic = combo(10, 150, 220, 40, GetMusicList());
  ButtonOK = TButton::Create("OK", X + 10, Y + 180, 70, 16, renderer);
  ButtonCancel = TButton::Create("Abbrechen", X + 160, Y + 180, 70, 16, renderer);
}

void TPropertiesMenu::Draw() {
  const float x = static_cast<float>(X), y = static_cast<float>(Y);
  ClearScreen();
  Rend->DrawTitledWindow("Level-Eigenschaften", x, y, 240, 210);
  Rend->SetColorValue(TextColor);
  // Latin-1 text: the umlauts are single bytes.
  Rend->DrawTxt("Level-Gr\xF6\xDF" "e (Minimalgr\xF6\xDF" "e = 24x19)", x + 10, y + 10);
  Rend->DrawTxt("Breite:", x + 10, y + 25);
  Rend->DrawTxt("H\xF6he:", x + 140, y + 25);
  Rend->DrawTxt("Titel:", x + 10, y + 40);
  Rend->DrawTxt("TileSet:", x + 10, y + 65);
  Rend->DrawTxt("Hintergrund:", x + 10, y + 90);
  Rend->DrawTxt("Hintergrund-Scrolling:", x + 10, y + 115);
  Rend->DrawTxt("X-Dir:", x + 10, y + 125);
  Rend->DrawTxt("Y-Dir:", x + 130, y + 125);
  Rend->DrawTxt("Musik:", x + 10, y + 140);
  // The table ends at 7; positions 8 and 9 must not reach it.
  if (MenuPos >= 0 && MenuPos < 8) {
    Rend->SetColor16(12);
    Rend->DrawRec(x + static_cast<float>(kMarkers[MenuPos].Dx), y + static_cast<float>(kMarkers[MenuPos].Dy), 4, 4);
  }
  Rend->SetColorValue(0xFFFFFF);
  EditMapWidth->Draw(0);
  EditMapHeight->Draw(0);
  EditMapTitle->Draw(0);
  ComboMapTileSet->Draw(0);
  ComboMapBackground->Draw(0);
  ComboMapBackgroundScrollX->Draw(0);
  ComboMapBackgroundScrollY->Draw(0);
  ComboMapMusic->Draw(0);
  ButtonOK->Draw(MenuPos == kOK ? 1 : 0);
  ButtonCancel->Draw(MenuPos == kCancel ? 1 : 0);
}

// MenuPos is a member and is not reset here, so the dialog reopens with the focus where it was
// left.
int32_t TPropertiesMenu::MenuLoop() {
  for (;;) {
    Draw();
    if (KeyHitRepeat(KEY_DOWN, 20, 4)) {
      MenuPos = (MenuPos + 1) % kControls;
    } else if (KeyHitRepeat(KEY_UP, 20, 4)) {
      // Adding kControls first keeps the remainder from going negative: from 0 the step up gives
      // 9.
      MenuPos = (MenuPos + kControls - 1) % kControls;
    } else if (KeyHit(KEY_ENTER)) {
      switch (MenuPos) {
        case 0: EditMapWidth->EditText(); break;
        case 1: EditMapHeight->EditText(); break;
        case 2: EditMapTitle->EditText(); break;
        case 3: ComboMapTileSet->Focus(); break;
        case 4: ComboMapBackground->Focus(); break;
        case 5: ComboMapBackgroundScrollX->Focus(); break;
        case 6: ComboMapBackgroundScrollY->Focus(); break;
        case 7: ComboMapMusic->Focus(); break;
        default:
          // The level file holds sizes of 1 to 4096 cells only.
          if (MenuPos == kOK && !(LevelSizeValid(EditMapWidth->Text) && LevelSizeValid(EditMapHeight->Text))) {
            ShowNotice("Breite und H\xF6he: 1 bis 4096!");
            FlushKeys();
            break;
          }
          // Clears pending keys so that the Enter that closed the dialog is not taken up by the
          // caller.
          FlushKeys();
          return MenuPos == kOK ? 1 : 0;
      }
    } else if (KeyHit(KEY_ESCAPE)) {
      FlushKeysRepeat();
      return 0;
    }
    Rend->Refresh();
  }
}
