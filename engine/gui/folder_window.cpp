/*
 * Keeps what the file dialogs share while the user walks through folders: the path, the filters,
 * the grabbed screen and the colour found on entry. Each frame repaints the grab first, which
 * wipes the frame before it. EnterIfFolder changes Path and refills the list; the next DrawFrame
 * shows the new path in the header.
 */
#include "engine/gui/folder_window.h"

#include "engine/gui/folder_listing.h"
#include "engine/gui/path_display.h"
#include "engine/gui/widgets.h"
#include "engine/screen/grabbed_screen.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "platform/filesystem.h"
#include "platform/font.h"

TFolderWindow::TFolderWindow(TRenderer& rend, const std::string& startFolder, const std::vector<std::string>& filters)
    : Rend(rend),
      X0(static_cast<int32_t>((rend.Width - kWidth) / 2)),
      Y0(static_cast<int32_t>((rend.Height - kHeight) / 2)),
      // Names as stored: a start folder from the lower-cased command line still shows as on disk.
      Path(ResolvePath(AbsolutePath(startFolder))),
      Background(GrabBackground()),
      EntryColor(rend.GetColorValue()),
      Filters(filters) {}

void TFolderWindow::AnimationFrame(int32_t i) {
  DrawBackground(Rend, Background);
  // At i = 0 this is a point at the centre (X0 + 110, Y0 + 80), at i = 10 the full 220 x 160 at
  // (X0, Y0). The factors belong to kWidth and kHeight and must change with them.
  Rend.DrawWindow(static_cast<float>(X0 + 110 - 11 * i), static_cast<float>(Y0 + 80 - 8 * i),
                  static_cast<float>(22 * i), static_cast<float>(16 * i));
  Rend.Refresh();
}

void TFolderWindow::Open() {
  for (int32_t i = 0; i <= 10; ++i) AnimationFrame(i);
}

void TFolderWindow::Close() {
  for (int32_t i = 10; i >= 0; --i) AnimationFrame(i);
}

void TFolderWindow::DrawFrame(const std::string& title) {
  Rend.SetColorValue(EntryColor);
  DrawBackground(Rend, Background);
  Rend.DrawTitledWindow(title, static_cast<float>(X0), static_cast<float>(Y0), kWidth, kHeight);
  const std::string head = "Inhalt von \"";
  // The path gets what the fixed text leaves of 210 pixels: fixed text 70 wide gives 210 - 74 =
  // 136.
  const float pathWidth = static_cast<float>(210 - (TextWidth(head + "\":") + 4));
  Rend.SetColor16(GlobalConsts.WIN_TEXTCOLOR);
  Rend.DrawTxt(head + ShortenPath(Path, pathWidth) + "\":", static_cast<float>(X0 + 2), static_cast<float>(Y0 + 2));
  Rend.SetColorValue(EntryColor);
}

void TFolderWindow::ListInto(TListBox& list) const { list.SetItems(ListDirectory(Path, Filters, 0)); }

bool TFolderWindow::EnterIfFolder(const std::string& entry, TListBox& list) {
  if (GetFileType(PathOf(entry)) != 2) return false;
  // Folders are listed in capitals; go on with the name as stored.
  Path = ResolvePath(AbsolutePath(PathOf(entry)));
  ListInto(list);
  return true;
}
