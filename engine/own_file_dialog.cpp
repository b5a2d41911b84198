// The open and save dialogs standing in for the system file dialog.
#include "engine/dialogs.h"
#include "engine/renderer.h"
#include "platform/filesystem.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/system.h"

// The dialog draws with a renderer of its own; whoever called keeps the
// layer's scale, font and picture flags they had.
std::string OwnFileDialog(const std::string&, const std::string&, bool save, const std::string& path) {
  if (GraphicsWidth() <= 0) return "";
  float scaleX = 1, scaleY = 1;
  GetScale(scaleX, scaleY);
  const std::shared_ptr<TImageFont> font = GetImageFont();
  const int imageFlags = GetDefaultImageFlags();
  std::string result;
  {
    std::unique_ptr<TRenderer> rend = TRenderer::Create(-1, -1);
    const std::string start = GetFileType(path) == 2 ? path : ExtractDir(path);
    const std::string folder = start.empty() ? "." : start;
    result = save ? ShowSaveFileDialog(folder, *rend, 1) : ShowOpenFileDialog(folder, *rend, 1);
  }
  SetScale(scaleX, scaleY);
  SetImageFont(font);
  SetDefaultImageFlags(imageFlags);
  return result;
}

void InstallOwnFileDialog() { SetFileDialogFallback(OwnFileDialog); }
