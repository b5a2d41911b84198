// A chip-set file imported by the tile-set editor beside a picture of 48 x 32
// cells' worth of the sample episode's chips, as an author picks it in the
// file dialog.
#include <filesystem>
#include <memory>

#include "editors/tile_editor/tile_editor.h"
#include "platform/testing.h"
#include "tests/fuzz/fuzz_support.h"
#include "world/level/tile_set.h"

namespace {
std::unique_ptr<TTileEditor> editor;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartLikeTheProgram();
  std::filesystem::copy_file("Data/Tileset/meadow_chips.png", ScratchDir() + "/chips.png",
                             std::filesystem::copy_options::overwrite_existing);
  editor = TTileEditor::Create();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteScratchFile("chips.tnx", data, size);
  RestartHeadlessSession("choose " + path + "\n");
  if (!editor->ImportChipSet()) return 0;
  const TTileSet& set = *editor->TileSet;
  Require(static_cast<int64_t>(set.Tiles.size()) == static_cast<int64_t>(set.MaxTile) + 1,
          "the imported set has a slot for every tile number");
  return 0;
}
