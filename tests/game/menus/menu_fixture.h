#pragma once
// Menu screens on the headless 640 x 480 test screen (scale 2): a scratch
// folder holding the menu and help pictures, the services and the wrist menu.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "game/menus/wrist_menu.h"
#include "tests/support/scratch_dir.h"

// Colours of the pictures, 0xRRGGBB.
inline constexpr uint32_t kMenuBackground = 0x203040;
inline constexpr uint32_t kGrayGrid = 0xFFFFFF;
// Icon cell c of the strip is filled with kIconColors[c].
inline constexpr uint32_t kIconColors[6] = {0x100000, 0x200000, 0x300000, 0x400000, 0x500000, 0x600000};

// Writes the pictures the wrist menu and the help screen load.
void WriteMenuPictures(const TScratchDir& dir);
// Copies the sample episode's "Data/" from the build into the folder.
void CopySampleData(const TScratchDir& dir);

class TMenuServices {
 public:
  // In a fresh scratch folder (the working directory), with the pictures written.
  // sample: the sample episode's Data (which a game session needs) instead
  // of the plain test pictures.
  explicit TMenuServices(const std::string& script = "", bool sample = false);

  TScratchDir Dir{true};
  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TRessourceManager> ResMan;
  std::unique_ptr<TNoiseMaker> Snd;
  TSettings Settings;
  std::unique_ptr<TWristMenu> Menu;
};
