// Makes the sample episode's Data/ folder (all but the pictures under
// Data/Graphics) from the text sources in content/, and turns a level or tile
// set of Data/ back into its source there.
//   episode CONTENT_FOLDER DATA_FOLDER
//   episode --text CONTENT_FOLDER FILE.map|FILE.til
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/config.h"
#include "engine/ini.h"
#include "platform/pixmap.h"
#include "platform/stream.h"
#include "tools/episode/audio_source.h"
#include "tools/episode/data_install.h"
#include "tools/episode/demo_source.h"
#include "tools/episode/latin1_text.h"
#include "tools/episode/level_source.h"
#include "tools/episode/level_text.h"
#include "tools/episode/tile_painter.h"
#include "tools/episode/tile_set_exports.h"
#include "tools/episode/tile_set_source.h"
#include "tools/episode/tile_set_text.h"
#include "world/info.h"
#include "world/level.h"
#include "world/map_item_dictionary.h"
#include "world/tile_set.h"

namespace fs = std::filesystem;
using namespace episode;

namespace {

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
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Content / folder, ec))
      if (e.is_regular_file() && e.path().extension() == ext) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
  }
  // Everything is made in Stage first and goes to Data only when nothing
  // there stands in its way (data_install.h).
  fs::path Out(const char* folder, const std::string& name) {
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
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out) std::fclose(out);
    if (!ok) b.Fail(path + ": cannot be written");
  }
}

}  // namespace

// How on from a file of Data/ the build would not replace or remove.
void ReportConflict(const DataConflict& c, const char* tool, const fs::path& content) {
  const std::string file = c.File.string();
  const std::string ext = c.File.extension().string();
  static const char* const kWhat[] = {" was changed since the build wrote it",
                                       " was changed since the build wrote it, and its source is gone",
                                       " was not written by the build"};
  std::fprintf(stderr, "episode: %s%s; the build stopped and changed nothing.\n", file.c_str(), kWhat[c.What]);
  if (ext == ".map" || ext == ".til")
    std::fprintf(stderr, "  to keep it, bring it back into the sources: %s --text %s %s\n", tool,
                 content.string().c_str(), file.c_str());
  else
    std::fprintf(stderr, "  to keep it, bring it back into its source in %s\n", content.string().c_str());
  std::fprintf(stderr, c.What == DataConflict::SourceGone ? "  to let it go, delete %s and build again\n"
                                                          : "  to take the sources' version, delete %s and build again\n",
               file.c_str());
}

// The tile-set source named name in content, "" for none.
std::string TileSetSourceNamed(const fs::path& content, const std::string& name) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(content / "tilesets", ec))
    if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    TileSetSource src;
    std::string error;
    if (src.Load(f.string(), error) && src.Name == name) return f.string();
  }
  return "";
}

bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
  const fs::path tmp = path.string() + ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      error = path.string() + ": cannot be written";
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) error = path.string() + ": cannot be written";
  return !ec;
}

// A level file as the build would write the level, whatever layers, start
// position and actor records the file itself holds.
std::vector<uint8_t> LevelBytes(TLevel level) {
  level.ZoltX = level.ZoltY = 0;  // nothing reads them, and a source does not hold them
  level.ActorList.clear();
  auto out = CreateMemoryStream();
  level.WriteLevelFile(out, LAYER_ALL);
  return out->Data();
}

// episode --text CONTENT FILE.map: the level back into content/levels/.
bool LevelBack(const fs::path& content, const fs::path& file, std::string& error) {
  TLevel level;
  if (level.ReadLevelFile(ReadFile(file.string()), false) != TLevelRead::Ok) {
    error = file.string() + ": no level file that can be read";
    return false;
  }
  TileSetSource tiles;
  const std::string tilesPath = TileSetSourceNamed(content, level.Tileset);
  if (tilesPath.empty() || !tiles.Load(tilesPath, error)) {
    error = file.string() + ": no tile set \"" + level.Tileset + "\" in " + (content / "tilesets").string();
    return false;
  }
  const fs::path dest = content / "levels" / (file.stem().string() + ".txt");
  std::string text;
  if (!LevelToText(level, tiles, fs::exists(dest) ? dest.string() : "", text, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  // The text must make the same level again.
  const fs::path check = dest.string() + ".check";
  TLevel again;
  bool same = WriteText(check, text, error) && BuildLevel(check.string(), tiles, again, error) &&
              LevelBytes(again) == LevelBytes(level);
  std::error_code ec;
  fs::remove(check, ec);
  if (!same) {
    error = file.string() + ": its source would not make it again" + (error.empty() ? "" : " (" + error + ")");
    return false;
  }
  if (!WriteText(dest, text, error)) return false;
  std::printf("%s\n", dest.string().c_str());
  return true;
}

// episode --text CONTENT FILE.til: the tile set back into content/tilesets/.
bool TileSetBack(const fs::path& content, const fs::path& file, std::string& error) {
  TTileSet set;
  if (set.ReadTilesetFile(file.string()) != TTilesetRead::Ok) {
    error = file.string() + ": no tile-set file that can be read";
    return false;
  }
  const std::string base = TileSetSourceNamed(content, set.ImageFile);
  if (base.empty()) {
    error = file.string() + ": no source in " + (content / "tilesets").string() + " names the looks of sheet \"" +
            set.ImageFile + "\"";
    return false;
  }
  std::string text;
  if (!TileSetToText(set, base, text, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  // The text must come back as it is: no value lost on the way.
  const fs::path check = base + ".check";
  TileSetSource src;
  TTileSet again;
  std::unique_ptr<Canvas> sheet;
  std::string textAgain;
  bool same = WriteText(check, text, error) && src.Load(check.string(), error) && src.Build(again, sheet, error) &&
              TileSetToText(again, check.string(), textAgain, error) && textAgain == text;
  std::error_code ec;
  fs::remove(check, ec);
  if (!same) {
    error = file.string() + ": its source would not make it again" + (error.empty() ? "" : " (" + error + ")");
    return false;
  }
  if (!WriteText(base, text, error)) return false;
  std::printf("%s\n", base.c_str());
  return true;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--text") {
    const fs::path file = argv[3];
    std::string error;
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
  b.Palette = consts.ColorTable;
  b.Items.LoadDictionary(ini);
  b.WorldMap = consts.LVL_WORLDMAP;
  Texts(b);
  TileSets(b);
  Levels(b);
  Audio(b);
  Demos(b, consts);
  std::vector<DataConflict> conflicts;
  std::string error;
  // A level the editor saved with fewer layers is still what the build made.
  auto sameLevel = [](const fs::path& made, const fs::path& there) {
    TLevel a, b;
    return made.extension() == ".map" && a.ReadLevelFile(ReadFile(made.string()), false) == TLevelRead::Ok &&
           b.ReadLevelFile(ReadFile(there.string()), false) == TLevelRead::Ok && LevelBytes(a) == LevelBytes(b);
  };
  const bool installed = InstallData(b.Stage, b.Data, conflicts, error, sameLevel);
  fs::remove_all(b.Stage, ec);
  if (!installed) b.Fail(error);
  for (const DataConflict& c : conflicts) ReportConflict(c, argv[0], b.Content);
  return b.Failed || !conflicts.empty() ? 1 : 0;
}
