// The folder-walking open dialog.
#include "engine/gui/dialogs.h"
#include "engine/gui/filtered_file_dialogs.h"
#include "engine/gui/folder_window.h"
#include "engine/gui/widgets.h"
#include "engine/screen/renderer.h"

std::string ShowOpenFileDialog(const std::string& startFolder, TRenderer& rend, int32_t animate) {
  return OpenFileDialogFiltered(startFolder, rend, animate, {});
}

// The list's Focus returns the key that ended it, and the loop acts on Enter and Esc; after
// another key the frame is drawn again and the list regains control.
std::string OpenFileDialogFiltered(const std::string& startFolder, TRenderer& rend, int32_t animate,
                                   const std::vector<std::string>& filters) {
  TFolderWindow window(rend, startFolder, filters);
  std::unique_ptr<TListBox> list = TListBox::Create(window.X0 + 5, window.Y0 + 16, 210, 140, rend, 10);
  if (animate != 0) window.Open();
  window.ListInto(*list);
  std::string result;
  for (bool done = false; !done;) {
    window.DrawFrame(
        "DATEI \xD6"
        "FFNEN");
    list->Draw(0);
    switch (list->Focus()) {
      case 13:
        // A folder has already been listed by this call, so the dialog simply goes round again; a
        // file ends it.
        if (!window.EnterIfFolder(list->GetSelected(), *list)) {
          result = window.PathOf(list->GetSelected());
          done = true;
        }
        break;
      case 27:
        // The result is still empty here, which tells the caller that nothing was chosen.
        done = true;
        break;
      default:
        break;
    }
  }
  if (animate != 0) window.Close();
  rend.SetColorValue(window.EntryColor);
  return result;
}
