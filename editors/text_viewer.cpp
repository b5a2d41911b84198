/*
 * Runs the text viewer: Create opens the graphics mode first and then builds the renderer, picture
 * cache and view on it, and MainLoop alternates between the menu and the view's own loop. The
 * folder of the last file is kept so that the next open dialog starts there.
 */
#include "editors/text_viewer.h"

#include "engine/gui/dialogs.h"
#include "engine/media/resources.h"
#include "engine/screen/graphics_mode.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "engine/text/textview.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/system.h"

// Defaulted here because the unique_ptr members need complete types to delete, and the header only
// declares them.
TTextViewer::~TTextViewer() = default;

std::unique_ptr<TTextViewer> TTextViewer::Create(TSettings& settings) {
  std::unique_ptr<TTextViewer> v(new TTextViewer);
  SetGraphicsChecked(settings.Width, settings.Height, settings.Bits, settings.Hz, 0);
  HideMouse();
  v->Rend = TRenderer::Create(-1, -1);
  v->ResMan = TRessourceManager::Create();
  v->TextView = std::make_unique<TAdvancedTextView>();
  v->TextView->Init(*v->Rend, *v->ResMan, settings, "Data/Graphics/Help/");
  v->dir = "Data/Text";
  v->FileName = settings.textfile;
  return v;
}

int32_t TTextViewer::MainLoop() {
  Rend->SetClsColor16(4);
  ClearScreen();
  if (!FileName.empty()) {
    dir = ExtractDir(FileName);
    if (TextView->LoadFile(FileName)) TextView->ShowLoop(1);
  }
  // Esc in the menu goes back only to a file opened through the menu.
  bool menuFileLoaded = false;
  for (;;) {
    switch (SelectFromList(AppTitle(), {"View Text File", "Quit"}, *Rend)) {
      case 0: {
        const std::string path = ShowOpenFileDialog(dir, *Rend, 1);
        FileName = path;
        // Cancelling leaves dir and menuFileLoaded alone, so Esc can still return to the earlier
        // text. A load that fails clears the flag instead.
        if (path.empty()) break;
        dir = ExtractDir(path);
        menuFileLoaded = TextView->LoadFile(path);
        if (menuFileLoaded) TextView->ShowLoop(1);
        Rend->SetClsColor16(4);
        break;
      }
      case -1:
        if (menuFileLoaded) TextView->ShowLoop(0);
        Rend->SetClsColor16(4);
        break;
      default:
        return 0;
    }
  }
}
