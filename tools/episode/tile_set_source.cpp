/*
 * Reads a tile-set description into checked records and builds the game's tile set and its picture
 * from them. Load must succeed before Build, which relies on its ranges, on unique numbers and on
 * partners that resolve. Load adds to Tiles and Numbers without clearing them, so it needs a fresh
 * object.
 */
#include "tools/episode/tile_set_source.h"

#include <cstdlib>

#include "tools/episode/source_text.h"
#include "tools/episode/tile_painter.h"
#include "world/level/tile_set.h"

namespace episode {
namespace {

// Accepts a number only if it takes up the whole string and lies in range ("12x" fails); out is
// left alone on failure.
bool ToInt(const std::string& s, int lo, int hi, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

bool TileSetSource::Load(const std::string& path, std::string& error) {
  SourceText src;
  if (!src.Load(path, error)) return false;
  const SourceSection* head = src.Find("tileset");
  const SourceSection* tiles = src.Find("tiles");
  if (!head || !tiles) {
    error = path + ": needs the sections [tileset] and [tiles]";
    return false;
  }
  bool headOk = src.ReadKeys(*head, [&](const std::string& key, const std::string& value) -> std::string {
    if (key == "name") Name = value;
    else if (key == "edge") Edge = value;
    else if (key == "columns") return ToInt(value, 1, 256, Columns) ? "" : "columns must be 1 to 256";
    else if (key == "max tile") return ToInt(value, 0, 65535, MaxTile) ? "" : "max tile must be 0 to 65535";
    else return "unknown key \"" + key + "\"";
    return "";
  }, error);
  if (!headOk) return false;
  for (const auto& line : tiles->Lines) {
    std::vector<std::string> w = Words(line.Text);
    TileSource t;
    // The length is tested first, as the later tests index into w. Nine words are the eight fixed
    // fields and at least one frame.
    if (w.size() < 9 || !ToInt(w[0], 0, 65535, t.Number) || !ToInt(w[2], 0, 255, t.Collision) ||
        !ToInt(w[3], 0, 127, t.Type) || !ToInt(w[4], 0, 1, t.Front) || !ToInt(w[5], 0, 255, t.Group) ||
        !ToInt(w[7], 0, 255, t.Delay)) {
      error = src.Where(line, "expected: num name col type front group partner delay frames...");
      return false;
    }
    t.Name = w[1];
    t.Partner = w[6];
    t.Frames.assign(w.begin() + 8, w.end());
    if (t.Frames.size() > 256) {
      error = src.Where(line, "at most 256 frames");
      return false;
    }
    if (Numbers.count(t.Name)) {
      error = src.Where(line, "tile name \"" + t.Name + "\" used twice");
      return false;
    }
    for (const auto& other : Tiles)
      if (other.Number == t.Number) {
        error = src.Where(line, "tile number " + w[0] + " used twice");
        return false;
      }
    Numbers[t.Name] = t.Number;
    Tiles.push_back(t);
  }
  // Partners are checked once all tiles are read, so a tile may name one that is listed further
  // down.
  for (const auto& t : Tiles)
    if (t.Partner != "-" && Reference(t.Partner) < 0) {
      error = path + ": tile " + t.Name + ": no tile named \"" + t.Partner + "\"";
      return false;
    }
  if (Name.empty() || Reference(Edge) < 0) {
    error = path + ": [tileset] needs a name and the name of an edge tile";
    return false;
  }
  return true;
}

int TileSetSource::Number(const std::string& name) const {
  auto it = Numbers.find(name);
  return it == Numbers.end() ? -1 : it->second;
}

int TileSetSource::Reference(const std::string& text) const {
  int n = Number(text);
  // A name wins over a number: if tile 5 is named "12", the text "12" stands for 5.
  return n >= 0 || ToInt(text, 0, 65535, n) ? n : -1;
}

bool TileSetSource::Build(TTileSet& set, std::unique_ptr<Canvas>& sheet, std::string& error) const {
  std::vector<std::string> looks;
  std::map<std::string, int> cellOf;
  // The default of -1 becomes 0 here, and any tile number above the wanted maximum raises it.
  int maxTile = std::max(MaxTile, 0);
  for (const auto& t : Tiles) {
    maxTile = std::max(maxTile, t.Number);
    for (const auto& f : t.Frames)
      if (!cellOf.count(f)) {
        cellOf[f] = static_cast<int>(looks.size());
        looks.push_back(f);
      }
  }
  // Rounds up: 17 looks in 16 columns need (17 + 15) / 16 = 2 rows, and look 16 lands in column 0
  // of row 1.
  int rows = (static_cast<int>(looks.size()) + Columns - 1) / Columns;
  sheet = std::make_unique<Canvas>(Columns * kTileSize, rows * kTileSize);
  for (size_t i = 0; i < looks.size(); ++i) {
    Canvas cell(kTileSize, kTileSize);
    if (!PaintLook(looks[i], cell, error)) {
      error = Name + ": " + error;
      return false;
    }
    int c = static_cast<int>(i);
    sheet->Blit(cell, (c % Columns) * kTileSize, (c / Columns) * kTileSize);
  }

  set.ImageFile = Name;
  set.EdgeTile = Reference(Edge);
  set.MaxTile = maxTile;
  set.Tiles.assign(maxTile + 1, nullptr);
  for (const auto& t : Tiles) {
    auto tile = TTile::Create(t.Number);
    tile->Collision = static_cast<uint8_t>(t.Collision);
    tile->AnimDelay = static_cast<uint8_t>(t.Delay);
    // Load limits Type to 127, which leaves bit 7 free for the foreground flag.
    tile->TileInfo = static_cast<uint8_t>(t.Type | (t.Front ? TILEINFO_FOREGROUND : 0));
    tile->TileGroup = static_cast<uint8_t>(t.Group);
    tile->ToggleTile = t.Partner == "-" ? -1 : Reference(t.Partner);
    for (const auto& f : t.Frames) tile->ImageIndex.push_back(cellOf[f]);
    set.Tiles[t.Number] = tile;
  }
  return true;
}

}  // namespace episode
