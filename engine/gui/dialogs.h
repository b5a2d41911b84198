#pragma once
// The program's own modal dialogs, drawn with the renderer and driven by the
// keyboard; each runs its own frames (ended by Refresh).
#include <cstdint>
#include <string>
#include <vector>

class TRenderer;

// Walks folders from startFolder; returns the chosen file's path, or "" on Esc.
// animate: the window opens and closes in 11 frames each.
std::string ShowOpenFileDialog(const std::string& startFolder, TRenderer& renderer, int32_t animate);

// The same folder list with a "Dateiname:" field and a "Speichern" button;
// Tab moves the focus from the list to the field to the button and back.
// Enter on a file of the list, or on the button with a name in the field,
// returns the folder + "/" + the name; Esc returns "".
std::string ShowSaveFileDialog(const std::string& startFolder, TRenderer& renderer, int32_t animate);

// The text's lines in a titled window over a grab of the screen, with an "OK"
// button under them; ends when Enter or Esc is hit on the button.
void ShowMessageBox(const std::string& title, const std::string& text, TRenderer& renderer);

// A pop-up list alone on the cleared screen; the chosen index, or -1 on Esc
// (also at once for an empty list). Lists taller than the screen scroll.
int32_t SelectFromList(const std::string& title, const std::vector<std::string>& items, TRenderer& renderer);

// The open or save dialog in the system file dialog's form, starting in
// path's folder (or path itself when it is one). Only folders and the files
// whose extension the filter names are listed; a file named in path is the
// name offered for saving. Needs an open graphics mode.
std::string OwnFileDialog(const std::string& title, const std::string& filter, bool save, const std::string& path);
// Makes OwnFileDialog the system file dialog's stand-in where no dialog
// program is installed.
void InstallOwnFileDialog();
