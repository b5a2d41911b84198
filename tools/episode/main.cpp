// Makes the sample episode's Data/ folder (all but the pictures under
// Data/Graphics) from the text sources in content/, and turns a level or tile
// set of Data/ back into its source there.
//   episode CONTENT_FOLDER DATA_FOLDER
//   episode --text CONTENT_FOLDER FILE.map|FILE.til
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/startup/config.h"
#include "engine/startup/ini.h"
#include "platform/pixmap.h"
#include "tools/episode/audio_source.h"
#include "tools/episode/data_install.h"
#include "tools/episode/demo_source.h"
#include "tools/episode/latin1_text.h"
#include "tools/episode/level_source.h"
#include "tools/episode/text_back.h"
#include "tools/episode/tile_painter.h"
#include "tools/episode/tile_set_exports.h"
#include "tools/episode/tile_set_source.h"
#include "world/level/info.h"
#include "world/level/level.h"
#include "world/level/map_item_dictionary.h"
#include "world/level/tile_set.h"

namespace fs = std::filesystem;
using namespace episode;

namespace {

// Carries what one run shares: the folders, the data from game.ini that main fills in before the
// first step, and the tile sets that TileSets leaves for Levels. A step reports trouble through
// Fail and goes on with the next source, so one run can show several mistakes; Failed stays set
// and counts in the exit code.
struct Build {
  fs::path Content, Data, Stage;
  std::vector<int32_t> Palette;
  std::map<std::string, TileSetSource> TileSets;
  TMapItemDictionary Items;
  std::string WorldMap;  // the level source that is the world map
  bool Failed = false;

  void Fail(const std::string& message) {
    std::fprintf(stderr, "episode: %s\n", message.c_str());
    Failed = true;
  }
  // The files of a source folder with the extension, in name order.
  std::vector<fs::path> Sources(const char* folder, const char* ext) const {
    std::vector<fs::path> files;
    // With the error code, a folder that cannot be opened yields no files instead of an exception.
    // Directory order is unspecified, hence the sort, which fixes the order of work and messages.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Content / folder, ec))
      if (e.is_regular_file() && e.path().extension() == ext) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  // Everything is made in Stage first and goes to Data only when nothing
  // there stands in its way (data_install.h).
  fs::path Out(const char* folder, const std::string& name) {
    // Folders are made on first use, so a kind without sources leaves no empty folder in Stage.
    fs::create_directories(Stage / folder);
    return Stage / folder / name;
  }
};

void Texts(Build& b) {
  std::string error;
  fs::create_directories(b.Stage);
  if (!ConvertTextFile((b.Content / "game.ini").string(), (b.Stage / "game.ini").string(), error)) b.Fail(error);
  struct Folder {
    const char *Source, *Ext, *Out;
  };
  for (const Folder& f : {Folder{"Languages", ".ini", "Languages"}, Folder{"text", ".txt", "Text"}})
    for (const auto& file : b.Sources(f.Source, f.Ext))
      if (!ConvertTextFile(file.string(), b.Out(f.Out, file.filename().string()).string(), error)) b.Fail(error);
}

// Builds and writes the tile sets, then keeps their sources in b.TileSets under the set's own
// name, which a level's tileset property is matched with. A source that fails to load or build is
// missing there, so the levels that use it are reported as well.
void TileSets(Build& b) {
  for (const auto& f : b.Sources("tilesets", ".txt")) {
    TileSetSource src;
    std::string error;
    TTileSet set;
    std::unique_ptr<Canvas> sheet;
    if (!src.Load(f.string(), error) || !src.Build(set, sheet, error)) {
      b.Fail(error);
      continue;
    }
    auto name = [&](const char* ext) { return b.Out("Tileset", src.Name + ext).string(); };
    set.SaveTileset(name(".til"));
    if (!SavePixmapPNG(sheet->ToPixmap(b.Palette), name(".png"))) b.Fail(name(".png") + ": cannot be written");
    if (!WriteTileSetIni(set, name(".ini"))) b.Fail(name(".ini") + ": cannot be written");
    if (!WriteChipSet(set, *sheet, b.Palette, name("_chips.tnx"))) b.Fail(name("_chips.tnx") + ": cannot be written");
    // Last in the loop, because name() reads src.Name, which the move may empty. Of two sources
    // with one name, the later file's set stays in the map.
    b.TileSets[src.Name] = std::move(src);
  }
}

void Levels(Build& b) {
  for (const auto& f : b.Sources("levels", ".txt")) {
    std::string tileset, error;
    TLevel level;
    if (!ReadLevelTileset(f.string(), tileset, error)) {
      b.Fail(error);
      continue;
    }
    auto ts = b.TileSets.find(tileset);
    if (ts == b.TileSets.end()) {
      b.Fail(f.string() + ": no tile set \"" + tileset + "\" in content/tilesets");
      continue;
    }
    if (!BuildLevel(f.string(), ts->second, level, error)) {
      b.Fail(error);
      continue;
    }
    // The game cannot start a level without its player: said here, at the
    // build, not first by the tests.
    const int32_t player = f.stem().string() == b.WorldMap ? 1 : 2;
    int players = 0;
    // InfoLayer is a list of columns. IsActorInfo goes first so that GetACID is asked about map
    // items only, not about links or targets.
    for (const auto& column : level.InfoLayer)
      for (int32_t v : column) players += IsActorInfo(v) && b.Items.GetACID(v) == player;
    if (players == 0)
      b.Fail(f.string() + (player == 1 ? ": no world-map hero (a map item of class 1)" : ": no hero (a map item of class 2)"));
    level.SaveLevel(b.Out("Levels", f.stem().string() + ".map").string(), LAYER_ALL);
  }
}

void Audio(Build& b) {
  std::vector<NamedTone> sounds;
  std::string error;
  // A failure here does not end the step: the loop takes whatever recipes are in sounds, and the
  // music follows.
  if (!LoadSoundRecipes((b.Content / "sounds" / "sounds.txt").string(), sounds, error)) b.Fail(error);
  for (const auto& s : sounds) {
    std::string path = b.Out("Sounds", s.Name + ".wav").string();
    if (!WriteWav(RenderTone(s.Recipe), path)) b.Fail(path + ": cannot be written");
  }
  for (const auto& f : b.Sources("music", ".txt")) {
    std::vector<Voice> voices;
    double step = 0;
    if (!LoadSong(f.string(), voices, step, error)) {
      b.Fail(error);
      continue;
    }
    std::string path = b.Out("Music", f.stem().string() + ".ogg").string();
    if (!WriteOgg(RenderSong(voices, step), path)) b.Fail(path + ": cannot be written");
  }
}

void Demos(Build& b, const TGlobalConsts& consts) {
  for (const auto& f : b.Sources("demos", ".txt")) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!BuildDemo(f.string(), consts, bytes, error)) {
      b.Fail(error);
      continue;
    }
    const std::string path = b.Out("Demos", f.stem().string() + ".dmo").string();
    // Binary mode keeps the bytes from line-end translation on Windows. A file that cannot be
    // opened skips the write and counts as a failure, as does a short write.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out) std::fclose(out);
    if (!ok) b.Fail(path + ": cannot be written");
  }
}

// How on from a file of Data/ the build would not replace or remove.
void ReportConflict(const DataConflict& c, const char* tool, const fs::path& content) {
  const std::string file = c.File.string();
  const std::string ext = c.File.extension().string();
  // Indexed by c.What, so the texts must stand in the order of DataConflict's values, and a new
  // value needs a text of its own.
  static const char* const kWhat[] = {" was changed since the build wrote it",
                                       " was changed since the build wrote it, and its source is gone",
                                       " was not written by the build"};
  std::fprintf(stderr, "episode: %s%s; the build stopped and changed nothing.\n", file.c_str(), kWhat[c.What]);
  // Levels and tile sets are the two kinds --text can bring back; for other files the message can
  // only name the source folder.
  if (ext == ".map" || ext == ".til")
    std::fprintf(stderr, "  to keep it, bring it back into the sources: %s --text %s %s\n", tool,
                 content.string().c_str(), file.c_str());
  else
    std::fprintf(stderr, "  to keep it, bring it back into its source in %s\n", content.string().c_str());
  // With its source gone, a deleted file is not made again; in the other cases the next build
  // writes its own version.
  std::fprintf(stderr, c.What == DataConflict::SourceGone ? "  to let it go, delete %s and build again\n"
                                                          : "  to take the sources' version, delete %s and build again\n",
               file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--text") {
    const fs::path file = argv[3];
    std::string error;
    // Any extension but .til is taken as a level, and LevelBack then rejects what it cannot read.
    const bool ok = file.extension() == ".til" ? TileSetBack(argv[2], file, error) : LevelBack(argv[2], file, error);
    if (!ok) std::fprintf(stderr, "episode: %s\n", error.c_str());
    return ok ? 0 : 1;
  }
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: episode CONTENT_FOLDER DATA_FOLDER\n"
                 "       episode --text CONTENT_FOLDER FILE.map|FILE.til\n");
    return 2;
  }
  Build b;
  b.Content = argv[1];
  b.Data = argv[2];
  // Stage gets the manifest's path with the extension .new. Whatever an interrupted run left there
  // is removed before anything is written, or it would mix with the files of this build.
  b.Stage = ManifestPath(b.Data);
  b.Stage.replace_extension(".new");
  std::error_code ec;
  fs::remove_all(b.Stage, ec);
  TIniParser ini;
  if (!ini.LoadIniFile((b.Content / "game.ini").string())) {
    std::fprintf(stderr, "episode: %s/game.ini cannot be read\n", argv[1]);
    return 1;
  }
  TGlobalConsts consts = TGlobalConsts::FromIni(ini);
  if (consts.TILE_WIDTH != kTileSize || consts.TILE_HEIGHT != kTileSize) {
    std::fprintf(stderr, "episode: the tiles are drawn 16 x 16; game.ini asks for another size\n");
    return 1;
  }
  // Needed before the steps run: TileSets writes its pictures with Palette, and Levels looks for
  // the hero through Items and WorldMap.
  b.Palette = consts.ColorTable;
  b.Items.LoadDictionary(ini);
  b.WorldMap = consts.LVL_WORLDMAP;
  Texts(b);
  // Must come before Levels, which looks its sets up in b.TileSets; the other way round the levels
  // would fail with "no tile set".
  TileSets(b);
  Levels(b);
  Audio(b);
  Demos(b, consts);
  std::vector<DataConflict> conflicts;
  std::string error;
  // A level the editor saved with fewer layers is still what the build made.
  auto sameLevel = [](const fs::path& made, const fs::path& there) {
    return made.extension() == ".map" && SameLevel(made, there);
  };
  const bool installed = InstallData(b.Stage, b.Data, conflicts, error, sameLevel);
  fs::remove_all(b.Stage, ec);
  if (!installed) b.Fail(error);
  for (const DataConflict& c : conflicts) ReportConflict(c, argv[0], b.Content);
  return b.Failed || !conflicts.empty() ? 1 : 0;
}
