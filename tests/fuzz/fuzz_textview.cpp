// A text file with the text markup: loaded into pages with their pictures and
// every page drawn, as the help screens and the text viewer do.
#include <memory>
#include <sstream>
#include <string>

#include "engine/media/resources.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "engine/text/textview.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
std::shared_ptr<TGraphics> graphics;
std::unique_ptr<TRenderer> rend;
std::unique_ptr<TRessourceManager> cache;
TSettings settings;
const std::string kImageDir = "Data/Graphics/Help/";

// A picture line naming a picture that does not exist ends the program
// through the halting loader, as it should; such inputs are left out.
bool NamesOnlyExistingPictures(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 2 || line[0] != '^' || (line[1] != 'G' && line[1] != 'g')) continue;
    const std::size_t c1 = line.find(',');
    const std::size_t c2 = c1 == std::string::npos ? c1 : line.find(',', c1 + 1);
    std::string name = c2 == std::string::npos ? "" : line.substr(c2 + 1);
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (GetFileType(kImageDir + "help_image_" + name + ".png") != 1) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartLikeTheProgram();
  settings.LoadLanguage("english");
  graphics = OpenGraphics(320, 240, 0, 60);
  rend = TRenderer::Create(-1, -1);
  rend->LoadBasicFont(settings.Language->BasicFont);
  rend->LoadMenuFont(settings.Language->MenuFont);
  rend->LoadMenuTitleFont(settings.Language->MenuTitleFont);
  cache = TRessourceManager::Create();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!NamesOnlyExistingPictures(std::string(reinterpret_cast<const char*>(data), size))) return 0;
  // A syntax error waits for a key in its message box.
  RestartHeadlessSession("wait 1\npress 13\nwait 1\npress 13\nwait 1\npress 13\n");
  TTextView view;
  view.Init(*rend, *cache, settings, kImageDir);
  if (!view.LoadFile(WriteScratchFile("text.txt", data, size))) return 0;
  for (int32_t p = 0; p <= view.MaxPage && p < 8; ++p) view.DrawPage(p);
  return 0;
}
