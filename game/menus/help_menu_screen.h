#pragma once
// The full-screen help menu that F1 opens from every menu and from play, and
// the viewer of single text files (the end text of a campaign).
#include <cstdint>
#include <memory>
#include <string>

class TTextView;
class TWristMenu;

class THelpMenuScreen {
 public:
  THelpMenuScreen();
  ~THelpMenuScreen();

  void Init(TWristMenu& parent);
  // The modal help menu; returns 0.
  int32_t MenuLoop();
  // The file page by page from its first page; nothing when it does not exist.
  void ShowTextFile(const std::string& path);
  // The text file of help entry 0..5; "" for any other entry.
  std::string EntryFile(int32_t entry) const;

  TWristMenu* Parent = nullptr;
  std::unique_ptr<TTextView> TextView;
  int32_t Cursor = 0;  // the entry under the cursor while the menu is open
};
