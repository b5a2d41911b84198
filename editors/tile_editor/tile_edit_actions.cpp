// What Enter does on each line of the tile-set editor's edit screen.
#include "editors/tile_editor/tile_editor.h"
#include "engine/screen/renderer.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
constexpr int32_t kMaxTileLimit = 65535;  // what a tile-set file holds

// A max-tile text of 0 to 65535; false for anything else (also no digits).
bool ReadMaxTile(const std::string& text, int32_t& value) {
  const std::string t = TrimString(text);
  if (t.empty()) return false;
  int64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // Checked after each digit, so v stays below 655360 and a very long text cannot overflow it.
    if (v > kMaxTileLimit) return false;
  }
  value = static_cast<int32_t>(v);
  return true;
}

// 27 is the Esc key's code and means the edit was cancelled. The field's text needs no undoing
// here, since EnterOnCursor ends by refilling the fields from the data.
bool Accepted(TEdit& edit) { return edit.EditText() != 27; }
int32_t Value(const TEdit& edit) { return StringToInt(edit.Text); }
}  // namespace

void TTileEditor::MakeRoomFor(int32_t n) {
  if (n < 0) return;
  if (n > TileSet->MaxTile) TileSet->MaxTile = n;
  // Only ever grows the list, and the added slots are null, that is, empty.
  if (TileSet->Tiles.size() < static_cast<std::size_t>(TileSet->MaxTile) + 1)
    TileSet->Tiles.resize(static_cast<std::size_t>(TileSet->MaxTile) + 1);
  TileSel->TileCount = TileSet->MaxTile + 1;
}

void TTileEditor::SetMaxTile() {
  if (!Accepted(*EditMaxTile)) return;
  int32_t maxTile = 0;
  if (!ReadMaxTile(EditMaxTile->Text, maxTile)) {
    ShowNotice("Max Tile must be a number from 0 to 65535.");
    return;
  }
  // Lowering the limit drops the tiles above it: going from 99 to 49 discards slots 50 to 99.
  TileSet->MaxTile = maxTile;
  TileSet->Tiles.resize(static_cast<std::size_t>(maxTile) + 1);
  TileSel->TileCount = maxTile + 1;
  // CurrentTile may still hold a tile that was just cut off. Showing the clamped number replaces
  // it, so tile 80 under a new limit of 49 becomes tile 49.
  ShowTile(std::min(CurrentNum, maxTile));
}

void TTileEditor::SetTileID() {
  // On an empty slot Enter creates a tile showing image 0 instead of editing a number.
  if (!CurrentTile) {
    MakeRoomFor(CurrentNum);
    auto tile = TTile::Create(CurrentNum);
    tile->ToggleTile = -1;
    tile->ImageIndex = {0};
    TileSet->Tiles[static_cast<std::size_t>(CurrentNum)] = tile;
    ShowTile(CurrentNum);
    return;
  }
  if (!Accepted(*Edits[0])) return;
  // Digits only, but a long number wraps: a negative one is no slot either.
  const int32_t v = Value(*Edits[0]);
  if (v < 0 || v > TileSet->MaxTile || v == CurrentTile->ID) return;
  // The tile is moved, not copied: giving tile 5 the number 9 empties slot 5 and replaces whatever
  // slot 9 held. ID and slot index change together, and the screen follows to the new number.
  const TTilePtr tile = CurrentTile;
  TileSet->Tiles[static_cast<std::size_t>(CurrentNum)] = nullptr;
  tile->ID = v;
  TileSet->Tiles[static_cast<std::size_t>(v)] = tile;
  ShowTile(v);
}

void TTileEditor::EnterOnCursor() {
  // Taken before the first switch, which may replace CurrentTile. The pointer is used only for
  // lines from LINE_COLLISION on, and for those the first switch does nothing.
  TTile* t = CurrentTile.get();
  switch (Cursor) {
    case LINE_MAXTILE:
      SetMaxTile();
      break;
    case LINE_EDGETILE: {
      const int32_t edge = TileSel->SelTile(TileSet->EdgeTile);
      // The lower bound also turns away the -1 of a cancelled picker.
      if (edge >= 0 && edge <= TileSet->MaxTile) TileSet->EdgeTile = edge;
      break;
    }
    case LINE_CURRENT: {
      const int32_t n = TileSel->SelTile(CurrentNum);
      if (n >= 0 && n <= TileSet->MaxTile) ShowTile(n);
      break;
    }
    case LINE_ID:
      SetTileID();
      break;
    default:
      break;
  }
  if (t && Cursor >= LINE_COLLISION) {
    switch (Cursor) {
      case LINE_COLLISION: {
        const int32_t c = ColSel->SelTile(t->Collision);
        if (c >= 0) t->Collision = static_cast<uint8_t>(c);
        break;
      }
      case LINE_INFRONT:
        t->TileInfo ^= TILEINFO_FOREGROUND;
        break;
      case LINE_TILETYPE:
        // The foreground bit shares this byte and belongs to the line above, so it is carried over
        // and the typed number is masked.
        if (Accepted(*Edits[3]))
          t->TileInfo = static_cast<uint8_t>((t->TileInfo & TILEINFO_FOREGROUND) | (Value(*Edits[3]) & TILEINFO_TYPEMASK));
        break;
      case LINE_GROUP:
        if (Accepted(*Edits[4])) t->TileGroup = static_cast<uint8_t>(Value(*Edits[4]));
        break;
      case LINE_TOGGLE: {
        TileSel->Caption = "Select Toggle Tile";
        // -1 means no partner and is no cell to start on, so the picker then opens on the tile
        // itself. Picking the tile itself clears the partner.
        const int32_t partner = TileSel->SelTile(t->ToggleTile == -1 ? t->ID : t->ToggleTile);
        TileSel->Caption = "Select Tile";
        if (partner != -1) t->ToggleTile = partner == t->ID ? -1 : partner;
        break;
      }
      case LINE_DELAY:
        if (Accepted(*Edits[6])) t->AnimDelay = static_cast<uint8_t>(Value(*Edits[6]));
        break;
      case LINE_IMAGES:
        AnimEdit->TileSet = TileSet.get();
        t->ImageIndex = AnimEdit->EditAnims(t->ImageIndex);
        // None of the edit fields shows the frame list, so there is nothing to refill.
        return;
      default:
        break;
    }
  }
  // Refilling from the data also puts back the old text after a cancelled or refused entry.
  UpdateEdits();
}
