// The open and save dialogs standing in for the system file dialog.
#include <string>
#include <vector>

#include "engine/gui/dialogs.h"
#include "engine/gui/filtered_file_dialogs.h"
#include "engine/screen/renderer.h"
#include "platform/filesystem.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// The extensions of "description:ext" groups separated by ";" (or of bare "ext" groups).
std::vector<std::string> FilterExtensions(const std::string& filter) {
  std::vector<std::string> extensions;
  for (std::size_t start = 0; start <= filter.size();) {
    std::size_t end = filter.find(';', start);
    if (end == std::string::npos) end = filter.size();
    const std::string group = filter.substr(start, end - start);
    const std::size_t colon = group.find(':');
    const std::string ext = TrimString(colon == std::string::npos ? group : group.substr(colon + 1));
    if (!ext.empty()) extensions.push_back(ext);
    start = end + 1;
  }
  return extensions;
}

}  // namespace

// The dialog draws with a renderer of its own; whoever called keeps the
// layer's scale, font and picture flags they had.
std::string OwnFileDialog(const std::string&, const std::string& filter, bool save, const std::string& path) {
  if (GraphicsWidth() <= 0) return "";
  float scaleX = 1, scaleY = 1;
  GetScale(scaleX, scaleY);
  const std::shared_ptr<TImageFont> font = GetImageFont();
  const int imageFlags = GetDefaultImageFlags();
  std::string result;
  {
    std::unique_ptr<TRenderer> rend = TRenderer::Create(-1, -1);
    const bool isFolder = GetFileType(path) == 2;
    const std::string start = isFolder ? path : ExtractDir(path);
    const std::string folder = start.empty() ? "." : start;
    const std::vector<std::string> extensions = FilterExtensions(filter);
    // A file named in path is the name offered for saving.
    result = save ? SaveFileDialogFiltered(folder, *rend, 1, extensions, isFolder ? "" : StripDir(path))
                  : OpenFileDialogFiltered(folder, *rend, 1, extensions);
  }
  SetScale(scaleX, scaleY);
  SetImageFont(font);
  SetDefaultImageFlags(imageFlags);
  return result;
}

void InstallOwnFileDialog() { SetFileDialogFallback(OwnFileDialog); }
