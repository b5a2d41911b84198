/*
 * Builds a TLevel from a text source in which legends give each grid character its meaning.
 * BuildLevel reads the header and both legends, then the grids, whose common size must be known
 * before the level's layers are sized and filled. The info grid is walked twice, because a link
 * may stand before the spot it points at. ReadLevelTileset fetches just the tileset name, since
 * BuildLevel needs the tile set already loaded. Errors are returned as text, and a level may be
 * partly filled when BuildLevel returns false.
 */
#include "tools/episode/level_source.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "tools/episode/source_text.h"
#include "tools/episode/tile_set_source.h"
#include "world/level/info.h"
#include "world/level/level.h"

namespace episode {
namespace {

using Grid = std::vector<std::string>;

// An actor's item number: 1 to 0xFFFFFF in decimal.
bool ItemNumber(const std::string& s, int& v) {
  char* end = nullptr;
  long n = std::strtol(s.c_str(), &end, 10);
  v = static_cast<int>(n);
  // The range is tested on the long, before narrowing could hide an overflow. "0x1F" stops at the
  // x and is refused here, which leaves it to HexValue.
  return !s.empty() && s[0] != '-' && s[0] != '+' && *end == '\0' && n >= 1 && n <= 0xFFFFFF;
}

// Any 32-bit info value but 0, as "0x" and 1 to 8 hexadecimal digits.
bool HexValue(const std::string& s, unsigned long& v) {
  if (s.size() < 3 || s.size() > 10 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
  // Each digit is checked first because strtoul would also accept a sign or leading blanks, and
  // would stop quietly at a bad character.
  for (size_t i = 2; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  v = std::strtoul(s.c_str() + 2, nullptr, 16);
  return v != 0;
}


bool ReadLegend(const SourceText& src, const SourceSection& sec, std::map<char, std::string>& out,
                std::string& error) {
  for (const auto& line : sec.Lines) {
    std::string t = Trim(line.Text);
    std::string rest = Trim(t.substr(1));
    if (t.size() < 2 || rest.empty() || rest[0] != '=') {
      error = src.Where(line, "expected: character = meaning");
      return false;
    }
    std::string key, value;
    // The symbol was cut off above and "x" takes its place as the key, so even '=' can be a
    // symbol: "= = wall" is split as "x= wall".
    SplitKeyValue("x" + rest, key, value);
    // Symbols are case-sensitive, so 'a' and 'A' are two entries.
    if (out.count(t[0])) {
      error = src.Where(line, std::string("character '") + t[0] + "' given twice");
      return false;
    }
    out[t[0]] = value;
  }
  return true;
}

// w and h are shared by successive calls: 0 means not yet known, the first grid sets them and
// later ones must match. An absent section succeeds and leaves the grid empty.
bool ReadGrid(const SourceText& src, const char* name, int& w, int& h, Grid& grid, std::string& error) {
  const SourceSection* sec = src.Find(name);
  if (!sec) return true;
  for (const auto& line : sec->Lines) {
    if (w == 0) w = static_cast<int>(line.Text.size());
    if (static_cast<int>(line.Text.size()) != w) {
      error = src.Where(line, "row of " + std::to_string(line.Text.size()) + " cells, expected " + std::to_string(w));
      return false;
    }
    grid.push_back(line.Text);
  }
  if (h == 0) h = static_cast<int>(grid.size());
  if (static_cast<int>(grid.size()) != h) {
    error = src.Path + ": [" + name + "] has " + std::to_string(grid.size()) + " rows, expected " + std::to_string(h);
    return false;
  }
  return true;
}

bool FillTiles(const SourceText& src, const char* name, const Grid& grid, const std::map<char, std::string>& legend,
               const TileSetSource& tiles, TLayer& layer, std::string& error) {
  for (size_t y = 0; y < grid.size(); ++y)
    for (size_t x = 0; x < grid[y].size(); ++x) {
      char c = grid[y][x];
      auto it = legend.find(c);
      int32_t n = 0;
      // A '.' without a legend entry is tile 0. With an entry it is looked up like other
      // characters, so a legend can give it another tile.
      if (it == legend.end() ? c != '.' : !TileValue(tiles, it->second, n)) {
        error = src.Path + ": [" + name + "] cell (" + std::to_string(x) + ", " + std::to_string(y) + "): '" + c +
                "' names no tile of " + tiles.Name;
        return false;
      }
      // The grid is indexed row first, the layer column first.
      layer[x][y] = n;
    }
  return true;
}

}  // namespace

// Turns the meaning of a legend entry into a symbol. The forms exclude one another by word count,
// keyword or the "0x" prefix, and sym is left untouched when none fits.
bool ParseObject(const std::string& text, ObjectSymbol& sym) {
  std::vector<std::string> w = Words(text);
  auto number = [](const std::string& s, int& v) {
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 10);
    v = static_cast<int>(n);
    // Level numbers run from 0 to 4095, so unlike an item number 0 is allowed.
    return !s.empty() && *end == '\0' && n >= 0 && n <= 0xFFF;
  };
  int n = 0;
  unsigned long raw = 0;
  if (w.size() == 1 && w[0] == "none") {
    sym.What = ObjectSymbol::None;
  } else if (w.size() == 1 && w[0] == "spot") {
    sym.What = ObjectSymbol::Spot;
  } else if (w.size() == 1 && ItemNumber(w[0], n)) {
    sym.What = ObjectSymbol::Value;
    sym.Info = n;
  } else if (w.size() == 1 && HexValue(w[0], raw)) {
    sym.What = ObjectSymbol::Value;
    // Going through uint32_t keeps all 32 bits: 0xFFFFFFFF is stored as -1.
    sym.Info = static_cast<int32_t>(static_cast<uint32_t>(raw));
  } else if (w.size() == 2 && w[0] == "link" && w[1].size() == 1) {
    sym.What = ObjectSymbol::Link;
    // Only the character is kept here. Its position is not known until BuildLevel has read the
    // info grid.
    sym.Target = w[1][0];
  } else if (w.size() == 2 && (w[0] == "entrance" || w[0] == "flag" || w[0] == "done") && number(w[1], n)) {
    sym.What = ObjectSymbol::Value;
    sym.Info = MakeLevelLink(n, w[0] == "entrance" ? LINK_ENTRANCE : w[0] == "flag" ? LINK_FLAG : LINK_TOGGLE);
  } else {
    return false;
  }
  return true;
}

bool TileValue(const TileSetSource& tiles, const std::string& meaning, int32_t& value) {
  // Names come before numbers, so a tile whose name is made of digits is found by that name. A
  // negative result means the set has no such name.
  value = tiles.Number(meaning);
  if (value >= 0) return true;
  char* end = nullptr;
  // long long makes the range test work where long has only 32 bits. Negative values are accepted
  // in this form.
  long long n = std::strtoll(meaning.c_str(), &end, 10);
  value = static_cast<int32_t>(n);
  return !meaning.empty() && *end == '\0' && n >= INT32_MIN && n <= INT32_MAX;
}

bool ReadLevelTileset(const std::string& path, std::string& tileset, std::string& error) {
  SourceText src;
  if (!src.Load(path, error)) return false;
  const SourceSection* head = src.Find("level");
  if (head)
    for (const auto& line : head->Lines) {
      // Lines that do not split are passed over here, and a later tileset line replaces an earlier
      // one.
      std::string key, value;
      if (SplitKeyValue(line.Text, key, value) && Lower(key) == "tileset") tileset = value;
    }
  if (tileset.empty()) {
    error = path + ": [level] names no tileset";
    return false;
  }
  return true;
}

bool BuildLevel(const std::string& path, const TileSetSource& tiles, TLevel& level, std::string& error) {
  SourceText src;
  if (!src.Load(path, error)) return false;
  const SourceSection* head = src.Find("level");
  const SourceSection* tileLegend = src.Find("tiles");
  const SourceSection* objectLegend = src.Find("objects");
  // [background], [foreground] and [info] may be left out; these four sections may not.
  if (!head || !tileLegend || !objectLegend || !src.Find("main")) {
    error = path + ": needs the sections [level], [tiles], [objects] and [main]";
    return false;
  }
  // The scroll values keep their low four bits, so 18 becomes 2, and text that is no number
  // becomes 0.
  bool headOk = src.ReadKeys(*head, [&](const std::string& key, const std::string& value) -> std::string {
    if (key == "title") level.Title = value;
    else if (key == "tileset") level.Tileset = value;
    else if (key == "background") level.Background = value;
    else if (key == "music") level.Music = value;
    else if (key == "scroll x") level.ScrollX = static_cast<uint8_t>(std::atoi(value.c_str()) & 0x0F);
    else if (key == "scroll y") level.ScrollY = static_cast<uint8_t>(std::atoi(value.c_str()) & 0x0F);
    else return "unknown key \"" + key + "\"";
    return "";
  }, error);
  if (!headOk) return false;

  std::map<char, std::string> tileChars, objectChars;
  if (!ReadLegend(src, *tileLegend, tileChars, error) || !ReadLegend(src, *objectLegend, objectChars, error))
    return false;
  std::map<char, ObjectSymbol> objects;
  for (const auto& [c, text] : objectChars)
    if (!ParseObject(text, objects[c])) {
      error = path + ": [objects] '" + c + "': \"" + text + "\" is no item number, link, spot, entrance, flag, done or hexadecimal value";
      return false;
    }

  int w = 0, h = 0;
  Grid main, back, front, info;
  // [main] is read first, so it sets the size against which the other grids are measured.
  if (!ReadGrid(src, "main", w, h, main, error) || !ReadGrid(src, "background", w, h, back, error) ||
      !ReadGrid(src, "foreground", w, h, front, error) || !ReadGrid(src, "info", w, h, info, error))
    return false;
  // Checked before SetSize, so the level is never given an empty or oversized area.
  if (w < 1 || h < 1 || w > MAX_LEVEL_SIZE || h > MAX_LEVEL_SIZE) {
    error = path + ": bad level size";
    return false;
  }
  // The layers must have their size before FillTiles and the info pass write into them by index.
  level.SetSize(w, h);
  if (!FillTiles(src, "main", main, tileChars, tiles, level.LevelMap, error) ||
      !FillTiles(src, "background", back, tileChars, tiles, level.BackgroundMap, error) ||
      !FillTiles(src, "foreground", front, tileChars, tiles, level.LevelOverMap, error))
    return false;

  // Spots first, so that links can point at them.
  std::map<char, std::pair<int, int>> spots;
  for (int y = 0; y < static_cast<int>(info.size()); ++y)
    for (int x = 0; x < w; ++x) {
      char c = info[y][x];
      // Every character is checked in this pass, so the second one can look up objects[c] without
      // adding entries. In this grid '.' is always an empty cell, even if the legend lists it.
      if (c != '.' && !objects.count(c)) {
        error = path + ": [info] cell (" + std::to_string(x) + ", " + std::to_string(y) + "): '" + c +
                "' is not in [objects]";
        return false;
      }
      if (c == '.' || objects[c].What != ObjectSymbol::Spot) continue;
      // A link needs one definite target, so a spot may be placed once, while several links may
      // share it.
      if (spots.count(c)) {
        error = path + std::string(": spot '") + c + "' placed twice";
        return false;
      }
      spots[c] = {x, y};
    }
  for (int y = 0; y < static_cast<int>(info.size()); ++y)
    for (int x = 0; x < w; ++x) {
      char c = info[y][x];
      if (c == '.') continue;
      const ObjectSymbol& sym = objects[c];
      // None and Spot symbols write nothing, and their cells keep the value they had after
      // SetSize.
      if (sym.What == ObjectSymbol::Value) {
        level.InfoLayer[x][y] = sym.Info;
      } else if (sym.What == ObjectSymbol::Link) {
        auto spot = spots.find(sym.Target);
        // Only Spot symbols are in the map, so a link to the character of an item fails here too.
        if (spot == spots.end()) {
          error = path + ": link '" + c + "' points to '" + sym.Target + "', which is placed nowhere";
          return false;
        }
        // Column comes first: a link to a spot in column 5, row 3 stores MakeTargetInfo(5, 3) in
        // the link's own cell.
        level.InfoLayer[x][y] = MakeTargetInfo(spot->second.first, spot->second.second);
      }
    }
  return true;
}

}  // namespace episode
