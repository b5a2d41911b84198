#pragma once
// The text-viewer mode: pages through the texts of "Data/Text/" with their
// markup as the game shows them; files are chosen in the open dialog.
#include <cstdint>
#include <memory>
#include <string>

class TRenderer;
class TRessourceManager;
class TSettings;
class TTextView;

class TTextViewer {
 public:
  // Opens the user's mode (its colour depth even when windowed) and sets up
  // the renderer, the picture cache and the view.
  static std::unique_ptr<TTextViewer> Create(TSettings& settings);
  ~TTextViewer();
  // The command line's file first, then the menu until "Quit"; returns 0.
  int32_t MainLoop();

  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TRessourceManager> ResMan;
  std::unique_ptr<TTextView> TextView;  // a TAdvancedTextView
  std::string dir;                      // where the open dialog starts: the folder of the last file
  std::string FileName;                 // the current text file

 private:
  TTextViewer() = default;
};
