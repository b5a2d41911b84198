// The level editor's set-up, files, start menu and edit loop.
#include "editors/level_editor/map_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "editors/level_editor/properties_menu.h"
#include "engine/gui/dialogs.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/log.h"
#include "platform/embedded_data.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/system.h"
#include "resources/embedded.h"
#include "world/level/level_map.h"
#include "world/level/map_item_dictionary.h"

namespace {
// The comma operator runs the registration while the program's statics are initialised, and the
// constant itself just ends up true. Create() repeats the call before it loads the glyphs.
const bool kRegistered = (RegisterMapEditorData(), true);

// Indexed by mode, in the order CurrentLayer() uses: 0 BackgroundMap, 1 LevelMap, 2 LevelOverMap,
// 3 InfoLayer. Change both together.
const char* const kLayerCaptions[4] = {"Background", "Level Map", "Foreground", "Actors"};
const char kEnemiesPicture[] = "Data/Graphics/Enemies/Enemies.png";

// The outer index is the column and the inner one the row, so a cell is layer[x][y]. A negative
// size counts as 0: ZeroLayer(-3, 5) has no columns at all.
TLayer ZeroLayer(int32_t width, int32_t height) {
  return TLayer(static_cast<std::size_t>(std::max(width, 0)),
                std::vector<int32_t>(static_cast<std::size_t>(std::max(height, 0)), 0));
}

// Stops at the first cell that is not 0; negative values count as used, and a layer without cells
// gives false.
bool HoldsNonZero(const TLayer& layer) {
  for (const auto& column : layer)
    for (int32_t v : column)
      if (v != 0) return true;
  return false;
}
}  // namespace

// Does nothing if the file is not found. The name must match what Create() loads after the
// "incbin::" prefix.
void RegisterMapEditorData() {
  const char name[] = "incbin/hexdigits.png";
  if (const TEmbeddedFile* f = FindEmbeddedFile(name)) RegisterEmbeddedData(name, f->Data, f->Size);
}

TMapEditor::TMapEditor() = default;
TMapEditor::~TMapEditor() = default;

// GlobalConsts must be filled before this call, since the window size and the tile size come from
// it. The embedded data is registered before the pictures are loaded from it, and the properties
// menu is set up last of the screen parts because its Init() takes the renderer.
std::unique_ptr<TMapEditor> TMapEditor::Create() {
  (void)kRegistered;
  RegisterMapEditorData();
  RegisterLevelData();
  std::unique_ptr<TMapEditor> e(new TMapEditor);
  e->WinWidth = GlobalConsts.EDIT_MAPEDIT_WINWIDTH;
  e->WinHeight = GlobalConsts.EDIT_MAPEDIT_WINHEIGHT;
  e->ColPic = LoadAnimImage("incbin::incbin/colpics.png", 16, 16, 0, 23, -1);
  // The glyphs are black: the default mask would make them invisible.
  e->HexDigits = LoadAnimImage("incbin::incbin/hexdigits.png", 5, 8, 0, 16, GetDefaultImageFlags() & ~MASKEDIMAGE);
  e->Level = TLevelMap::Create();

  // The tile sizes divide the field sizes below, so the divisors are kept at 1 or more.
  const int32_t tw = GlobalConsts.TILE_WIDTH, th = std::max(GlobalConsts.TILE_HEIGHT, 1);
  const int32_t twSafe = std::max(tw, 1);
  // A first value, used to find how many whole tile rows fit; the real height is set further down.
  // With a window 480 high and tiles of 16, it is 20, and the fields get (480 - 30) / 16 = 28
  // rows, or 448 pixels.
  e->StatusHeight = static_cast<uint8_t>(th + 4);
  e->StatusPosY = e->WinHeight - e->StatusHeight;
  e->ChipPosX = 0;
  e->ChipPosY = 10;
  e->ChipFieldWidth = 288;
  e->ChipFieldHeight = ((e->WinHeight - (e->ChipPosY + e->StatusHeight)) / th) * th;
  e->MapPosX = e->ChipPosX + e->ChipFieldWidth;
  e->MapPosY = 10;
  e->MapFieldWidth = ((e->WinWidth - e->MapPosX) / twSafe) * twSafe;
  e->MapFieldHeight = ((e->WinHeight - (e->MapPosY + e->StatusHeight)) / th) * th;
  // The map field is moved against the right edge, so the pixels left over from whole tiles lie
  // between it and the selector. With a window 650 wide and tiles of 16, the field is 352 wide and
  // starts at 298 instead of 288.
  e->MapPosX = e->WinWidth - e->MapFieldWidth;
  // The status bar takes the rows of pixels that the tiles could not fill: in the example of 480,
  // 480 - 458 = 22, starting at 458.
  e->StatusHeight = static_cast<uint8_t>(e->WinHeight - (e->MapFieldHeight + e->MapPosY));
  e->StatusPosY = e->WinHeight - e->StatusHeight;
  // The object selector takes the same place as the tile selector; EditLoop() draws one or the
  // other, depending on mode.
  e->ObjPosX = e->ChipPosX;
  e->ObjPosY = e->ChipPosY;
  e->ObjCamY = e->ChipCamY;
  e->ObjFieldWidth = e->ChipFieldWidth;
  e->ObjFieldHeight = e->ChipFieldHeight;

  OpenGraphics(e->WinWidth, e->WinHeight, 0, 60, 0);
  e->Rend = TRenderer::Create(static_cast<float>(e->WinWidth), static_cast<float>(e->WinHeight));
  e->PropertiesMenu = std::make_unique<TPropertiesMenu>();
  e->PropertiesMenu->Init(*e->Rend);
  e->MapItems = TMapItemDictionary::Create();
  e->MapItems->LoadDictionary();
  // Loaded once as a plain picture just to count its 16 x 16 cells, then again cut into that many
  // frames. A picture of 128 x 64 would give 8 * 4 = 32 frames.
  const std::shared_ptr<TImage> measure = LoadImage(kEnemiesPicture);
  e->ActorIDCount = (ImageWidth(measure) / 16) * (ImageHeight(measure) / 16);
  e->Actors = LoadAnimImageChecked(kEnemiesPicture, 16, 16, 0, e->ActorIDCount, -1, 1, 1);
  SetBlend(ALPHABLEND);
  InitLogFile(0);
  return e;
}

// A cancelled NewLevel() or LoadLevel() leads back to the menu, as does any choice outside 0 to 2.
int32_t TMapEditor::MainLoop() {
  for (;;) {
    const int32_t choice = SelectFromList(AppTitle(), {"New Map", "Edit Map", "Quit"}, *Rend);
    if (choice == 0) {
      if (NewLevel()) EditLoop();
    } else if (choice == 1) {
      if (LoadLevel()) EditLoop();
    } else if (choice == 2) {
      break;
    }
  }
  ClearScreen();
  Rend->DrawMsg("Quitting...");
  Rend->Refresh();
  return 0;
}

// The menu runs first, so cancelling leaves the current level as it was. After that the order
// matters: Properties2Level() supplies the size for SetSize() and the tileset name for
// LoadTileset(), and the border needs both the cells and the tileset's EdgeTile.
bool TMapEditor::NewLevel() {
  if (PropertiesMenu->MenuLoop() == 0) return false;
  Level = TLevelMap::Create();
  Properties2Level();
  Level->SetSize(Level->MapWidth, Level->MapHeight);
  Level->LoadTileset();
  const int32_t w = Level->MapWidth, h = Level->MapHeight;
  // The border is two cells thick: with w = 20 it covers columns 0, 1, 18 and 19. A map of four
  // cells or fewer in either direction consists of border alone.
  for (int32_t x = 0; x < w; ++x)
    for (int32_t y = 0; y < h; ++y)
      if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2)
        Level->LevelMap[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = Level->FTileSet->EdgeTile;
  // An empty name makes the next SaveLevel() ask for a path, even without saveAs.
  Name = "";
  return true;
}

// The level in memory is replaced only once a file has been chosen. The properties are filled in
// last, because they are read from the loaded level.
bool TMapEditor::LoadLevel() {
  url = FileRequester("Level", "map", false, "Data/Levels/");
  if (url.empty()) return false;
  ClearScreen();
  Rend->DrawMsg("Loading Level...");
  PresentFrame();
  Name = url;
  Level = TLevelMap::Create();
  Level->LoadLevel(Name, false);
  Level->LoadTileset();
  Level2Properties();
  return true;
}

// Returns false only when the requester comes back without a path; Name then keeps its old value.
bool TMapEditor::SaveLevel(bool saveAs) {
  if (saveAs || Name.empty()) {
    const std::string path = FileRequester("Save Map As...", "map", true, "Data/Levels/");
    if (path.empty()) return false;
    Name = path;
  }
  Level->SaveLevel(Name, LayersUsed());
  return true;
}

// With optimising on, a map that holds just main tiles and actors gives LAYER_MAIN | LAYER_INFO,
// and a map of zeros gives 0.
uint8_t TMapEditor::LayersUsed() {
  if (GlobalConsts.EDIT_OPTIMIZEMAPS == 0) return LAYER_ALL;
  uint8_t mask = 0;
  if (HoldsNonZero(Level->BackgroundMap)) mask |= LAYER_BACKGROUND;
  if (HoldsNonZero(Level->LevelMap)) mask |= LAYER_MAIN;
  if (HoldsNonZero(Level->LevelOverMap)) mask |= LAYER_FOREGROUND;
  if (HoldsNonZero(Level->InfoLayer)) mask |= LAYER_INFO;
  return mask;
}

// Keeps the top left part: going from 30 x 20 to 40 x 15 keeps 30 x 15 cells, fills columns 30 to
// 39 with 0 and drops rows 15 to 19. The old size is read from Level, so this must run before
// Properties2Level() overwrites it.
void TMapEditor::ResizeMap(int32_t width, int32_t height) {
  const int32_t keepW = std::min(width, Level->MapWidth), keepH = std::min(height, Level->MapHeight);
  for (TLayer* layer : {&Level->BackgroundMap, &Level->LevelMap, &Level->LevelOverMap, &Level->InfoLayer}) {
    TLayer resized = ZeroLayer(width, height);
    for (int32_t x = 0; x < keepW && static_cast<std::size_t>(x) < layer->size(); ++x)
      for (int32_t y = 0; y < keepH && static_cast<std::size_t>(y) < (*layer)[static_cast<std::size_t>(x)].size();
           ++y)
        resized[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
            (*layer)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    *layer = std::move(resized);
  }
  Level->MapWidth = width;
  Level->MapHeight = height;
}

void TMapEditor::Level2Properties() {
  TPropertiesMenu& p = *PropertiesMenu;
  p.EditMapWidth->Text = std::to_string(Level->MapWidth);
  p.EditMapHeight->Text = std::to_string(Level->MapHeight);
  p.EditMapTitle->Text = Level->Title;
  // With noneFirst, item 0 stands for an empty name. A name that is not in the list leaves the
  // box's selection unchanged.
  auto select = [](TComboBox& box, const std::string& name, bool noneFirst) {
    if (noneFirst && name.empty()) {
      SelectListItem(box, 0);
      return;
    }
    const auto it = std::find(box.items.begin(), box.items.end(), name);
    if (it != box.items.end()) SelectListItem(box, static_cast<int32_t>(it - box.items.begin()));
  };
  select(*p.ComboMapTileSet, Level->Tileset, false);
  select(*p.ComboMapBackground, Level->Background, true);
  select(*p.ComboMapMusic, Level->Music, true);
  SelectListItem(*p.ComboMapBackgroundScrollX, Level->ScrollX);
  SelectListItem(*p.ComboMapBackgroundScrollY, Level->ScrollY);
}

// Sets the level's fields only; the layers keep their size until SetSize() or ResizeMap() is
// called.
void TMapEditor::Properties2Level() {
  const TPropertiesMenu& p = *PropertiesMenu;
  // The limit is applied in 64 bits, before the value is narrowed.
  Level->MapWidth = static_cast<int32_t>(std::min<int64_t>(SizeFromText(p.EditMapWidth->Text), MAX_LEVEL_SIZE));
  Level->MapHeight = static_cast<int32_t>(std::min<int64_t>(SizeFromText(p.EditMapHeight->Text), MAX_LEVEL_SIZE));
  Level->Tileset = p.ComboMapTileSet->GetText();
  Level->Background = p.ComboMapBackground->SelItem == 0 ? "" : p.ComboMapBackground->GetText();
  Level->Music = p.ComboMapMusic->SelItem == 0 ? "" : p.ComboMapMusic->GetText();
  Level->Title = p.EditMapTitle->Text;
  // The item's index is itself the stored scroll value, so the order of the items in these boxes
  // matters to saved levels.
  Level->ScrollX = static_cast<uint8_t>(p.ComboMapBackgroundScrollX->SelItem);
  Level->ScrollY = static_cast<uint8_t>(p.ComboMapBackgroundScrollY->SelItem);
}

void TMapEditor::InitEditor() {
  mode = 1;
  SelectX1 = SelectY1 = -1;
  SArrayX = SArrayY = TSArrayX = TSArrayY = OSArrayX = OSArrayY = 0;
  SelectArray = TileSelectArray = ObjSelectArray = ZeroLayer(1, 1);
  MapCamX = MapCamY = ChipCamY = 0;
  if (GlobalConsts.EDIT_PRELOADPICS != 0) PreloadPics();
}

// Draws only after a change. The first pass draws without polling input; later passes call
// UpdateInput() and draw if it reports a change or the mouse has moved, and otherwise sleep.
void TMapEditor::EditLoop() {
  InitEditor();
  bool redraw = true;
  int32_t idleClock = 0;
  for (;;) {
    const int32_t lastX = CurrentMouseX, lastY = CurrentMouseY;
    bool draw = redraw;
    if (!draw) draw = UpdateInput() || CurrentMouseX != lastX || CurrentMouseY != lastY;
    if (draw) {
      ClearScreen();
      Rend->SetColor16(15);
      Rend->DrawRec(0, 0, static_cast<float>(WinWidth), 10);
      Rend->DrawRec(0, static_cast<float>(StatusPosY), static_cast<float>(WinWidth), static_cast<float>(StatusHeight));
      Rend->SetColor16(0);
      Rend->DrawTxt(std::string("Current Layer: ") + kLayerCaptions[std::clamp(mode, 0, 3)], 0, 0);
      Rend->SetColorValue(0xFFFFFF);
      DrawMap();
      if (mode == 3) DrawObjectSelector();
      else DrawTileSelector();
      DrawPreview();
      Rend->Refresh();
      redraw = false;
    } else {
      // Keeps idle passes about 16 ms apart: if 5 ms have gone by since the last one, it sleeps
      // for 11, and after 16 or more it does not sleep.
      const int32_t elapsed = std::abs(MillisecsNow() - idleClock);
      IdleMillisecs(elapsed < 16 ? 16 - elapsed : 0);
      idleClock = MillisecsNow();
    }
    if (KeyHit(KEY_ESCAPE)) {
      const int32_t item = SelectFromList("Save & Quit?",
                                          {"Properties", "Save PNG", "Save", "Save As", "Save & Quit",
                                           "Save As & Quit", "Quit Without Saving", "Cancel"},
                                          *Rend);
      redraw = true;
      // The cases are positions in the list above, so a new entry there shifts them. Cancel, and
      // any other result, goes on editing.
      switch (item) {
        case 0:
          if (PropertiesMenu->MenuLoop() != 0) {
            ResizeMap(static_cast<int32_t>(SizeFromText(PropertiesMenu->EditMapWidth->Text)),
                      static_cast<int32_t>(SizeFromText(PropertiesMenu->EditMapHeight->Text)));
            Properties2Level();
          }
          break;
        case 1: SaveLevelPNG(); break;
        case 2: SaveLevel(false); break;
        case 3: SaveLevel(true); break;
        case 4:
          // Leaves only if a path was there or was chosen; backing out of the requester returns to
          // the editor with the level intact.
          if (SaveLevel(false)) return;
          break;
        case 5:
          if (SaveLevel(true)) return;
          break;
        case 6: return;
        default: break;
      }
    }
  }
}

// Formats all eight digits and returns the last ones: 0x2F with 3 digits gives "02F", 0x1234 with
// 2 gives "34". Negative values appear in two's complement, so -1 with 4 digits gives "FFFF". A
// count of 0 or less gives an empty string.
std::string TMapEditor::HexEx(int32_t value, int32_t digits) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", static_cast<uint32_t>(value));
  const int32_t n = std::clamp(digits, 0, 8);
  return std::string(text + 8 - n);
}

// The reference points into Level, so it must not be kept across NewLevel() or LoadLevel(), which
// replace that object. Any mode other than 0, 2 or 3 means the main layer.
TLayer& TMapEditor::CurrentLayer() {
  switch (mode) {
    case 0: return Level->BackgroundMap;
    case 2: return Level->LevelOverMap;
    case 3: return Level->InfoLayer;
    default: return Level->LevelMap;
  }
}

// Tiles side by side in the selector: a field of 288 with tiles of 16 gives 18.
uint8_t TMapEditor::PerRow() const {
  return static_cast<uint8_t>(ChipFieldWidth / std::max(GlobalConsts.TILE_WIDTH, 1));
}
