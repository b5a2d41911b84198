/*
 * Runs the start menu of the tile-set editor and gets a set ready for editing. Each menu item
 * fills TileSet and reports whether there is something to edit, and only then does MainLoop enter
 * the edit screen, coming back to the menu afterwards. FileName links opening and saving: while it
 * is empty, Save asks for a name.
 */
#include "editors/tile_editor/tile_editor.h"

#include "editors/preload_pics.h"
#include "engine/gui/dialogs.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {
// Where a sheet chosen at path lies, as the folder LoadGraphics joins to its name.
std::string FolderOf(const std::string& path) {
  // A path without a folder must stay empty, since a lone "/" would point to the root.
  const std::string dir = ExtractDir(path);
  return dir.empty() ? "" : dir + "/";
}
}  // namespace

// Defaulted here because deleting Rend needs the complete renderer type, which the header only
// declares.
TTileEditor::~TTileEditor() = default;

std::unique_ptr<TTileEditor> TTileEditor::Create() {
  std::unique_ptr<TTileEditor> e(new TTileEditor);
  // The graphics mode comes first; the renderer and the icon picture are made for it.
  OpenGraphics(640, 480, 0, 60, 0);
  e->Rend = TRenderer::Create(-1, -1);
  e->TileSet = TTileSet::Create();
  e->TileBG = 0xFCA470;
  // Sheets with soft edges draw as they do in the level editor.
  SetBlend(ALPHABLEND);
  e->ColPic = LoadAnimImage("incbin::incbin/colpics.png", 16, 16, 0, 23);
  return e;
}

// Presents the message at once, because the work that follows does not return to a drawing loop
// until it is done.
void TTileEditor::ShowWorking(const std::string& text) {
  ClearScreen();
  Rend->DrawMsg(text);
  Rend->Refresh();
}

void TTileEditor::MainLoop() {
  for (;;) {
    Rend->SetClsColorValue(0x000000);
    bool edit = false;
    switch (SelectFromList(AppTitle(), {"New TileSet", "Edit TileSet", "Import ChipSet", "Quit"}, *Rend)) {
      case 0:
        edit = NewTileSet();
        break;
      case 1:
        edit = OpenTileSet();
        break;
      case 2:
        edit = ImportChipSet();
        break;
      // Esc in the menu arrives as an index that is no item, so it quits just as "Quit" does.
      default:
        ShowWorking("Quitting...");
        return;
    }
    if (edit) EditLoop();
  }
}

bool TTileEditor::NewTileSet() {
  const int32_t kind = SelectFromList("New TileSet", {"Create Empty TileSet", "Create Tile for Each Cell", "Cancel"}, *Rend);
  if (kind != 0 && kind != 1) return false;
  // The old set is given up before the file is chosen, so cancelling the dialog leaves a new set
  // behind, not the previous one.
  TileSet = TTileSet::Create();
  const std::string path = FileRequester("Open Image File", "PNG file:png", false, Dir);
  if (path.empty()) return false;
  TileSet->ImageFile = StripAll(path);
  ShowWorking("Loading Graphics...");
  TileSet->LoadGraphics(FolderOf(path));
  ShowWorking("Creating Tiles...");
  // One empty slot is the whole result for an empty set; the other kind replaces the list below.
  TileSet->Tiles.assign(1, nullptr);
  if (kind == 0) return true;
  // The highest number, not the count: a sheet of 40 cells gives tiles 0 to 39, each showing the
  // cell of its own number.
  TileSet->MaxTile = TileSet->TileCells - 1;
  TileSet->Tiles.assign(static_cast<std::size_t>(TileSet->TileCells), nullptr);
  for (int32_t i = 0; i < TileSet->TileCells; ++i) {
    auto tile = TTile::Create(i);
    tile->ImageIndex = {i};
    TileSet->Tiles[static_cast<std::size_t>(i)] = std::move(tile);
  }
  return true;
}

bool TTileEditor::OpenTileSet() {
  FileName = FileRequester("Open TileSet", "TileSet file:til; TileSet INI file:ini", false, Dir);
  if (FileName.empty()) return false;
  // Upper case makes the comparison accept any spelling, such as ".til" or ".Til".
  const std::string ext = UpperString(ExtractExt(FileName));
  if (ext == "TIL") {
    ShowWorking("Loading TileSet...");
    TileSet->LoadTileset(FileName);
    return true;
  }
  // Anything but a tile-set file is never saved over without asking.
  const std::string path = FileName;
  FileName.clear();
  if (ext != "INI") return false;
  ShowWorking("Loading TileSet INI...");
  TileSet->LoadTilesetIni(path);
  return true;
}

bool TTileEditor::Save(bool saveAs) {
  // Cancelling leaves FileName empty, so the next plain save asks for a name too.
  if (saveAs || FileName.empty()) FileName = FileRequester("Save TileSet as", "TileSet file:til", true, Dir);
  const bool saved = !FileName.empty();
  if (saved) {
    ShowWorking("Saving TileSet...");
    TileSet->SaveTileset(FileName);
  }
  FlushKeysRepeat();
  return saved;
}

// The leading :: is needed: without it the name would find this member, which takes no arguments.
void TTileEditor::PreloadPics() { ::PreloadPics(*Rend, *TileSet); }
