// The folder-walking open dialog.
#include "engine/config.h"
#include "engine/dialogs.h"
#include "engine/folder_listing.h"
#include "engine/grabbed_screen.h"
#include "engine/path_display.h"
#include "engine/renderer.h"
#include "engine/widgets.h"
#include "platform/filesystem.h"
#include "platform/font.h"

namespace {

constexpr int32_t kWinW = 220, kWinH = 160;

// One step of the opening or closing, with i from 0 to 10. The window grows from its centre: step
// 5 is 110 by 80 at x0 + 55, y0 + 40, and step 10 is the full window at x0, y0. The factors are
// worked out from kWinW and kWinH and must change with them.
void AnimateWindow(TRenderer& rend, const std::shared_ptr<TImage>& background, int32_t x0, int32_t y0, int32_t i) {
  DrawBackground(rend, background);
  rend.DrawWindow(static_cast<float>(x0 + 110 - 11 * i), static_cast<float>(y0 + 80 - 8 * i),
                  static_cast<float>(22 * i), static_cast<float>(16 * i));
  rend.Refresh();
}

}  // namespace

// Each pass draws the window, then hands control to the list until a key ends its focus. Enter on
// a folder goes into it, Enter on anything else returns its path, and Esc returns an empty string.
std::string ShowOpenFileDialog(const std::string& startFolder, TRenderer& rend, int32_t animate) {
  const int32_t x0 = static_cast<int32_t>((rend.Width - kWinW) / 2);
  const int32_t y0 = static_cast<int32_t>((rend.Height - kWinH) / 2);
  // Names as stored: a start folder from the lower-cased command line still shows as on disk.
  std::string path = ResolvePath(AbsolutePath(startFolder));
  std::unique_ptr<TListBox> list = TListBox::Create(x0 + 5, y0 + 16, 210, 140, rend, 10);
  // Grabbed before the first animation step, so the picture does not contain the dialog itself.
  const std::shared_ptr<TImage> background = GrabBackground();
  const int64_t entryColor = rend.GetColorValue();

  if (animate != 0)
    for (int32_t i = 0; i <= 10; ++i) AnimateWindow(rend, background, x0, y0, i);

  list->SetItems(ListDirectory(path, {}, 0));
  std::string result;
  for (bool done = false; !done;) {
    rend.SetColorValue(entryColor);
    DrawBackground(rend, background);
    // The title is split after \xD6 because a hex escape takes in every hex digit that follows,
    // here both Fs.
    rend.DrawTitledWindow(
        "DATEI \xD6"
        "FFNEN",
        static_cast<float>(x0), static_cast<float>(y0), kWinW, kWinH);
    const std::string head = "Inhalt von \"";
    // What the fixed words and a margin of 4 leave of the 210 pixels: if they measure 90, the path
    // gets 116.
    const float pathWidth = static_cast<float>(210 - (TextWidth(head + "\":") + 4));
    rend.SetColor16(GlobalConsts.WIN_TEXTCOLOR);
    rend.DrawTxt(head + ShortenPath(path, pathWidth) + "\":", static_cast<float>(x0 + 2), static_cast<float>(y0 + 2));
    rend.SetColorValue(entryColor);
    list->Draw(0);
    // Focus grabs the screen anew and repaints that grab, so the title and heading must already be
    // drawn to stay visible while the list runs.
    switch (list->Focus()) {
      case 13: {
        const std::string entry = path + "/" + list->GetSelected();
        if (GetFileType(entry) == 2) {
          // Folders are listed in capitals; go on with the name as stored.
          path = ResolvePath(AbsolutePath(entry));
          list->SetItems(ListDirectory(path, {}, 0));
        } else {
          result = entry;
          done = true;
        }
        break;
      }
      case 27:
        result.clear();
        done = true;
        break;
      // Tab (9) has nowhere to go: the loop redraws and focuses the same list, with its selection
      // kept.
      default:
        break;
    }
  }

  // The same steps run backwards for a chosen file and for a cancel alike.
  if (animate != 0)
    for (int32_t i = 10; i >= 0; --i) AnimateWindow(rend, background, x0, y0, i);
  rend.SetColorValue(entryColor);
  return result;
}
