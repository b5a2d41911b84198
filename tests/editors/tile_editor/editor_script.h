#pragma once
// Scripts and tile sets for tests of the tile-set editor's screens.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTileEditor;
class TTileSet;

// Key codes the editor's tests press.
enum : int {
  K_ENTER = 13,
  K_ESC = 27,
  K_SPACE = 32,
  K_PGUP = 33,
  K_PGDN = 34,
  K_LEFT = 37,
  K_UP = 38,
  K_RIGHT = 39,
  K_DOWN = 40,
  K_NUMPLUS = 107,
  K_NUMMINUS = 109,
};

// One script step: a key pressed alone, text typed, or a file-dialog answer.
struct TStep {
  std::string Line;
  int Wait = 4;
};
TStep Press(int key);
TStep Type(const std::string& text);  // the script's escapes: \n Enter, \b Backspace
TStep Choose(const std::string& path);
// The same key n times.
std::vector<TStep> Repeat(int key, int n);

// The steps after a first wait long enough for the edit screen's pre-loading.
std::string EditorScript(const std::vector<TStep>& steps);
// The edit screen's Esc menu, then "Quit Without Saving".
std::vector<TStep> QuitWithoutSaving();

// A tile set of tiles 0..maxTile, tile i showing sheet cell i, over a sheet
// of `cells` 16 x 16 cells in one row.
std::unique_ptr<TTileSet> NumberedSet(int32_t maxTile, int32_t cells);

// A fresh headless session with the script, and the editor on its window.
std::unique_ptr<TTileEditor> EditorWithScript(const std::string& script);
