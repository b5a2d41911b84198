// The edit screen of the tile-set editor: the set's fields at the top, the
// current tile's below, a cursor moved with Up and Down, Enter working the
// line under it, Page Up and Page Down stepping through the tile numbers.
#include <algorithm>

#include "editors/tile_editor/tile_editor.h"
#include "engine/gui/dialogs.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/system.h"

namespace {
// Equals the number of icons Create cuts from the collision picture; the tile picker has its own
// constant of the same value, so all three must change together.
constexpr int32_t kCollisionTypes = 23;
// In the order of the lines from LINE_ID on. The first seven stand beside the fields in Edits, the
// eighth beside the strip of frames.
const char* const kLabels[] = {"ID:",         "Collision:", "InFront:",  "TileType:",
                               "ToggleGrp:", "ToggleTile:", "AnimDelay:", "Image(s):"};
const char kPickStatus[] = "ENTER: Select, ESC: Cancel";
}  // namespace

void TTileEditor::UpdateEdits() {
  EditImageFile->Text = TileSet->ImageFile;
  EditMaxTile->Text = std::to_string(TileSet->MaxTile);
  EditEdgeTile->Text = std::to_string(TileSet->EdgeTile);
  // With an empty slot the tile fields keep their old text, which is not drawn until a tile is
  // shown again.
  if (!CurrentTile) return;
  const TTile& t = *CurrentTile;
  // Must follow the order of Edits and hold a value for each of its fields, since the loop below
  // runs to the size of Edits. TileInfo fills two fields: a value of 131 gives 1 for in front, its
  // low bits the type.
  const int32_t values[] = {t.ID,        t.Collision,  t.TileInfo >> 7, t.TileInfo & TILEINFO_TYPEMASK,
                            t.TileGroup, t.ToggleTile, t.AnimDelay};
  for (std::size_t i = 0; i < Edits.size(); ++i) Edits[i]->Text = std::to_string(values[i]);
}

// The number is kept even when the slot is empty, so that a tile can be created there. CurrentTile
// shares the slot's object, and edits through it change the set directly. The fields are not
// touched: UpdateEdits has to follow.
void TTileEditor::ShowTile(int32_t n) {
  CurrentNum = n;
  const TTile* t = TileSet->GetTile(n);
  CurrentTile = t ? TileSet->Tiles[static_cast<std::size_t>(n)] : nullptr;
}

// Runs anew for each set that is opened, because the pickers take over its picture, cell count and
// tile count, and one borrows a plain pointer to the set itself. That pointer holds until a start
// menu item replaces the set, after which this runs again before the next use.
void TTileEditor::SetUpEditScreen() {
  ColSel = std::make_unique<TImageSelector>();
  ColSel->Init(*Rend);
  ColSel->Image = ColPic;
  ColSel->TileCount = kCollisionTypes;
  ColSel->Caption = "Select Collision";
  ColSel->Status = kPickStatus;

  ImgSel = std::make_unique<TImageSelector>();
  ImgSel->Init(*Rend);
  ImgSel->Image = TileSet->TilePic;
  ImgSel->TileCount = TileSet->TileCells;
  ImgSel->Caption = "Select Image";
  ImgSel->Status = kPickStatus;

  TileSel = std::make_unique<TTileSelector>();
  TileSel->Init(*Rend);
  TileSel->TileSet = TileSet.get();
  TileSel->TileCount = TileSet->MaxTile + 1;
  TileSel->ColPic = ColPic;
  TileSel->DrawGrid = true;
  TileSel->Caption = "Select Tile";
  TileSel->Status = kPickStatus;

  AnimEdit = std::make_unique<TAnimEditor>();
  AnimEdit->Init(*Rend);
  AnimEdit->ImgSel = ImgSel.get();
  AnimEdit->Caption = "Edit Animation";
  AnimEdit->Status = "SPACE: Select Image, NUM+: More Frames, NUM-: Less Frames, ENTER: Accept, ESC: Cancel";

  const auto text = static_cast<int32_t>(Rend->PaletteColor(0)), back = static_cast<int32_t>(Rend->PaletteColor(15));
  // Builds one bordered field; Filter 1 is given to the number fields, 0 to the image name.
  auto field = [&](int32_t x, int32_t y, int32_t w, bool digits) {
    auto e = TEdit::Create(x, y, w, 10, text, back, *Rend);
    e->DrawBorder = 1;
    e->Filter = digits ? 1 : 0;
    return e;
  };
  Edits.clear();
  // EnterOnCursor and UpdateEdits address these fields by index, and DrawEditScreen puts the
  // labels at the same heights: index 3, the type, lies at 78 + 42 = 120.
  for (int32_t i = 0; i < 7; ++i) Edits.push_back(field(80, 78 + 14 * i, 40, true));
  EditImageFile = field(10, 20, 140, false);
  EditMaxTile = field(80, 34, 40, true);
  EditEdgeTile = field(80, 48, 40, true);

  if (GlobalConsts.EDIT_PRELOADPICS) PreloadPics();
  FlushKeysRepeat();
}

void TTileEditor::DrawEditScreen() {
  const int32_t tw = GlobalConsts.TILE_WIDTH, th = GlobalConsts.TILE_HEIGHT;
  const float ftw = static_cast<float>(tw), fth = static_cast<float>(th);
  const int32_t half = static_cast<int32_t>(Rend->Width / 2);
  // How many frames fit into the left half after a margin of 10 pixels: a screen 320 wide with
  // tiles of 16 gives 150 / 16 = 9. The lower bound of 1 keeps a tile width of 0 out of the
  // division.
  const int32_t shown = static_cast<uint8_t>((half - 10) / std::max(tw, 1));
  const TTileSet& set = *TileSet;

  Rend->SetClsColor16(15);
  ClearScreen();
  Rend->SetColor16(0);
  Rend->DrawTxt("TILESET INFO", 10, 0);
  Rend->DrawTxt("Tile Image:", 10, 10);
  EditImageFile->Draw(0);
  Rend->DrawTxt("Max Tile:", 10, 34);
  EditMaxTile->Draw(0);
  Rend->DrawTxt("Edge Tile:", 10, 48);
  EditEdgeTile->Draw(0);
  if (const TTile* edge = set.GetTile(set.EdgeTile)) {
    // The background is one pixel larger than the tile on each side, so it shows as a border and
    // through transparent parts.
    Rend->SetColorValue(TileBG);
    Rend->DrawRec(129, 45, ftw + 2, fth + 2);
    Rend->SetColorValue(0xFFFFFF);
    if (!edge->ImageIndex.empty()) Rend->DrawImg(set.TilePic, 130, 46, edge->ImageIndex.front());
    Rend->SetColor16(0);
  }
  Rend->DrawTxt("Current Tile: " + std::to_string(CurrentNum), 10, 64);
  Rend->DrawRec(static_cast<float>(half - 1), 0, 1, Rend->Height);
  const float infoX = static_cast<float>(half + 4);
  Rend->DrawTxtRect(
      "This area will be used in later versions to display some information on the properties you are editing.",
      infoX, 0, Rend->Width - infoX, Rend->Height, 0, 0);

  if (CurrentTile) {
    const TTile& t = *CurrentTile;
    for (int32_t i = 0; i < 8; ++i) Rend->DrawTxt(kLabels[i], 10, static_cast<float>(78 + 14 * i));
    for (const auto& e : Edits) e->Draw(0);
    const int32_t frames = static_cast<int32_t>(t.ImageIndex.size());
    // The strip ends at the middle of the screen, however many frames the tile has.
    const int32_t cells = std::min(shown, frames);
    Rend->SetColorValue(TileBG);
    Rend->DrawRec(129, 88, ftw + 2, fth + 2);
    Rend->DrawRec(129, 144, ftw + 2, fth + 2);
    Rend->DrawRec(9, 189, ftw * static_cast<float>(cells) + 2, fth + 2);
    Rend->SetColorValue(0xFFFFFF);
    // Types from 23 up have no icon, so only their number appears.
    if (t.Collision < kCollisionTypes) Rend->DrawImg(ColPic, 130, 89, t.Collision);
    Rend->DrawImg(set.TilePic, 130, 145, set.GetImageIndex(set.GetToggledTile(t.ID)));
    for (int32_t k = 0; k < cells; ++k) {
      const float x = 10 + static_cast<float>(k) * ftw;
      const int32_t frame = t.ImageIndex[static_cast<std::size_t>(k)];
      // The last cell gives way to dots when frames are left over: with room for 9 and 12 frames,
      // cells 0 to 7 show images and cell 8 the dots.
      if (k == cells - 1 && frames > shown)
        Rend->DrawTxt("...", x, 190);
      else if (frame >= 0 && frame < set.TileCells)
        Rend->DrawImg(set.TilePic, x, 190, frame);
    }
  } else {
    Rend->SetColor16(0);
    Rend->DrawTxt("NOT IN LIST", 10, 80);
  }
  Rend->SetColor16(12);
  // Lines are 14 pixels apart, so the mark follows from the line number alone: LINE_ID, number 4,
  // puts it at 80, beside the label at 78. A new line must keep to this spacing.
  Rend->DrawRec(3, static_cast<float>(24 + 14 * Cursor), 4, 4);
}

void TTileEditor::EditLoop() {
  // Has to come first: UpdateEdits writes into the fields made here.
  SetUpEditScreen();
  Cursor = 0;
  ShowTile(0);
  UpdateEdits();
  for (;;) {
    DrawEditScreen();
    const int32_t lines = CurrentTile ? LINE_COUNT : LINE_ID + 1;
    if (KeyHitRepeat(KEY_UP)) {
      Cursor = (Cursor + lines - 1) % lines;
    } else if (KeyHitRepeat(KEY_DOWN)) {
      Cursor = (Cursor + 1) % lines;
    } else if (KeyHitRepeat(KEY_PAGEDOWN)) {
      ShowTile(CurrentNum < TileSet->MaxTile ? CurrentNum + 1 : CurrentNum);
      UpdateEdits();
      // The step may end on an empty slot, which lacks the lines from LINE_COLLISION on. Going to
      // this line keeps Cursor within the reachable ones.
      Cursor = LINE_CURRENT;
    } else if (KeyHitRepeat(KEY_PAGEUP)) {
      ShowTile(CurrentNum > 0 ? CurrentNum - 1 : CurrentNum);
      UpdateEdits();
      Cursor = LINE_CURRENT;
    } else if (KeyHit(KEY_ENTER)) {
      // Returns only when the field or picker opened by the line is finished, so no other key is
      // read here meanwhile.
      EnterOnCursor();
    } else if (KeyHit(KEY_ESCAPE)) {
      if (QuitMenu()) return;
    }
    Rend->Refresh();
  }
}

bool TTileEditor::QuitMenu() {
  const int32_t choice = SelectFromList(
      "Save Changes & Quit?", {"Save", "Save As", "Save & Quit", "Save As & Quit", "Quit Without Saving", "Cancel"},
      *Rend);
  switch (choice) {
    case 0:
      Save(false);
      return false;
    case 1:
      Save(true);
      return false;
    case 2:
    case 3:
      // Item 3 is the one that asks for a name. If that question is cancelled, the edit screen
      // stays open and nothing is lost.
      if (!Save(choice == 3)) return false;
      FlushKeysRepeat();
      return true;
    case 4:
      FlushKeysRepeat();
      return true;
    // Both "Cancel" and Esc end here and go back to editing.
    default:
      return false;
  }
}
