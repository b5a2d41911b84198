/*
 * Turns lists of steps into headless key scripts and builds the tile sets and editors that the
 * tile editor's tests run them on.
 */
#include "tests/editors/tile_editor/editor_script.h"

#include "editors/tile_editor/tile_editor.h"
#include "engine/screen/renderer.h"
#include "platform/pixmap.h"
#include "tests/support/renderer_screen.h"
#include "world/level/tile_set.h"

TStep Press(int key) { return {"press " + std::to_string(key)}; }
// The wait grows with the text, counting an escape as two characters: "\b\b20\n" has 8, so it
// waits 12.
TStep Type(const std::string& text) { return {"type " + text, static_cast<int>(text.size()) + 4}; }
TStep Choose(const std::string& path) { return {"choose " + path, 0}; }

std::vector<TStep> Repeat(int key, int n) { return std::vector<TStep>(static_cast<std::size_t>(n), Press(key)); }

std::string EditorScript(const std::vector<TStep>& steps) {
  std::string script = "wait 30\n";
  for (const TStep& s : steps) script += s.Line + "\nwait " + std::to_string(s.Wait) + "\n";
  return script;
}

std::vector<TStep> QuitWithoutSaving() { return {Press(K_ESC), Press(K_UP), Press(K_UP), Press(K_ENTER)}; }

std::unique_ptr<TTileSet> NumberedSet(int32_t maxTile, int32_t cells) {
  auto set = TTileSet::Create();
  set->SetSheet(CreatePixmap(16 * cells, 16));
  set->ImageFile = "sheet";
  set->MaxTile = maxTile;
  // maxTile is included, so 3 gives four tiles, and pushing them in order keeps each tile's index
  // equal to its ID.
  for (int32_t i = 0; i <= maxTile; ++i) {
    auto tile = TTile::Create(i);
    tile->ImageIndex = {i};
    set->Tiles.push_back(tile);
  }
  return set;
}

std::unique_ptr<TTileEditor> EditorWithScript(const std::string& script) {
  // The script's session must be open before the editor is created; the returned renderer is not
  // kept.
  OpenRendererScreen(script);
  return TTileEditor::Create();
}
