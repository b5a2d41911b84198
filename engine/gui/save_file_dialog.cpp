// The save dialog: the open dialog's folder list with a name field and a button.
#include "engine/gui/dialogs.h"
#include "engine/gui/filtered_file_dialogs.h"
#include "engine/gui/folder_window.h"
#include "engine/gui/widgets.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/filesystem.h"
#include "platform/font.h"

std::string ShowSaveFileDialog(const std::string& startFolder, TRenderer& rend, int32_t animate) {
  return SaveFileDialogFiltered(startFolder, rend, animate, {}, "");
}

// Each pass draws all three controls and then runs the focused one until it returns a key. That
// key ends the dialog, moves the focus, or leads to another pass with the same focus.
std::string SaveFileDialogFiltered(const std::string& startFolder, TRenderer& rend, int32_t animate,
                                   const std::vector<std::string>& filters, const std::string& name) {
  TFolderWindow window(rend, startFolder, filters);
  const int32_t x0 = window.X0, y0 = window.Y0;
  std::unique_ptr<TListBox> list = TListBox::Create(x0 + 5, y0 + 16, 210, 110, rend, 10);
  const std::string label = "Dateiname:";
  // The field starts 4 pixels after the label and ends at x0 + 150, short of the button at x0 +
  // 157. A label 60 wide puts it at x0 + 69 with a width of 81.
  const int32_t fieldX = x0 + 5 + TextWidth(label) + 4;
  std::unique_ptr<TEdit> field = TEdit::Create(
      fieldX, y0 + 136, x0 + 150 - fieldX, 10, static_cast<int32_t>(rend.PaletteColor(GlobalConsts.WIN_TEXTCOLOR)),
      static_cast<int32_t>(rend.PaletteColor(GlobalConsts.WIN_BACKCOLOR)), rend);
  field->DrawBorder = 1;
  field->Text = name;
  std::unique_ptr<TButton> button = TButton::Create("Speichern", x0 + 157, y0 + 134, 58, 14, rend);
  if (animate != 0) window.Open();
  window.ListInto(*list);

  std::string result;
  int32_t focus = 0;  // 0 list, 1 name field, 2 button
  for (bool done = false; !done;) {
    window.DrawFrame("DATEI SPEICHERN UNTER");
    rend.SetColor16(GlobalConsts.WIN_TEXTCOLOR);
    rend.DrawTxt(label, static_cast<float>(x0 + 5), static_cast<float>(y0 + 136));
    rend.SetColorValue(window.EntryColor);
    list->Draw(0);
    field->Draw(0);
    button->Draw(0);
    int32_t key = 0;
    if (focus == 0) {
      key = list->Focus();
      // A copy, so the name outlives the refilling of the list in EnterIfFolder.
      const std::string selected = list->GetSelected();
      // Folders are passed over, so moving across them leaves a typed name in the field.
      if (list->Changed() != 0 && GetFileType(window.PathOf(selected)) == 1) field->Text = selected;
      if (key == 13 && !window.EnterIfFolder(selected, *list)) {
        result = window.PathOf(selected);
        done = true;
      }
    } else if (focus == 1) {
      key = field->EditText();
      // EditText returns 13 for Tab as well, so without this the focus could not leave the field.
      if (key == 13) key = 9;  // Enter and Tab both move on to the button
    } else {
      key = button->Focus();
      // With an empty name Enter does nothing and the button keeps the focus.
      if (key == 13 && !field->Text.empty()) {
        result = window.PathOf(field->Text);
        done = true;
      }
    }
    if (key == 27) done = true;
    // From the button, (2 + 1) % 3 = 0 leads back to the list.
    if (key == 9) focus = (focus + 1) % 3;
  }
  if (animate != 0) window.Close();
  rend.SetColorValue(window.EntryColor);
  return result;
}
