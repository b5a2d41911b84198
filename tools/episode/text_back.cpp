/*
 * Turns a binary level or tile set back into its text source and checks the text before it
 * replaces anything. LevelBack and TileSetBack follow one path: read the file, find the tile-set
 * source by name, make the text, write it to a .check file beside the target, build from that and
 * compare. The target is written after the comparison, so a mismatch leaves the old source as it
 * was. SameLevel uses the same level comparison on two files.
 */
#include "tools/episode/text_back.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/replace_file.h"
#include "platform/stream.h"
#include "tools/episode/canvas.h"
#include "tools/episode/level_source.h"
#include "tools/episode/level_text.h"
#include "tools/episode/tile_set_source.h"
#include "tools/episode/tile_set_text.h"
#include "world/level/level.h"
#include "world/level/tile_set.h"

namespace fs = std::filesystem;

namespace episode {
namespace {

// The tile-set source named name in content, "" for none.
std::string TileSetSourceNamed(const fs::path& content, const std::string& name) {
  // A folder that cannot be opened gives no files and so "". The sort makes the first file by name
  // win when two sources bear the same name.
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(content / "tilesets", ec))
    if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    TileSetSource src;
    std::string error;
    // A source that does not load is passed over, so its set counts as not found.
    if (src.Load(f.string(), error) && src.Name == name) return f.string();
  }
  return "";
}

bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
  if (ReplaceFileWith(path.string(), std::vector<uint8_t>(text.begin(), text.end()))) return true;
  error = path.string() + ": cannot be written";
  return false;
}

// A level file as the build would write the level, whatever layers, start
// position and actor records the file itself holds.
std::vector<uint8_t> LevelBytes(TLevel level) {
  level.ZoltX = level.ZoltY = 0;  // nothing reads them, and a source does not hold them
  // level is a copy, so clearing the records here leaves the caller's level alone.
  level.ActorList.clear();
  auto out = CreateMemoryStream();
  level.WriteLevelFile(out, LAYER_ALL);
  return out->Data();
}

}  // namespace

bool SameLevel(const fs::path& a, const fs::path& b) {
  // A file that cannot be read as a level equals nothing, not even itself.
  TLevel la, lb;
  return la.ReadLevelFile(ReadFile(a.string()), false) == TLevelRead::Ok &&
         lb.ReadLevelFile(ReadFile(b.string()), false) == TLevelRead::Ok && LevelBytes(la) == LevelBytes(lb);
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
  // An existing source serves as the base, so its characters and remarks survive; without one, ""
  // gives fresh legends.
  if (!LevelToText(level, tiles, fs::exists(dest) ? dest.string() : "", text, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  // The text must make the same level again.
  const fs::path check = dest.string() + ".check";
  TLevel again;
  // The && chain keeps the order: write, build from the written file, compare. When only the bytes
  // differ, no call has failed, and the message below can come without a reason in brackets.
  bool same = WriteText(check, text, error) && BuildLevel(check.string(), tiles, again, error) &&
              LevelBytes(again) == LevelBytes(level);
  std::error_code ec;
  // Removed on success and failure alike. Its ending also keeps it out of the searches for .txt
  // sources.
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
  // Unlike a level, a tile set needs an existing source, which is both the base for the text and
  // the file that is replaced.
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
  // Here two texts are compared instead of bytes. The .check file is also the base of the second
  // conversion, so it must not be removed before this is done.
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

}  // namespace episode
