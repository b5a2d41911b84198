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

  TWristMenu* Parent = nullptr;
  std::unique_ptr<TTextView> TextView;
};
