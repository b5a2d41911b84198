/*
 * Turns an edited tile set back into source text. It loads the base source to learn names and
 * looks, writes one line for each tile of the set, then walks through the base file again and puts
 * these lines in place of the old ones. The result goes into text; no file is written.
 */
#include "tools/episode/tile_set_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "tools/episode/source_text.h"
#include "tools/episode/tile_set_source.h"
#include "world/level/tile_set.h"

namespace episode {

bool TileSetToText(const TTileSet& set, const std::string& basePath, std::string& text, std::string& error) {
  TileSetSource base;
  if (!base.Load(basePath, error)) return false;
  // The sheet's cells are the looks in the order they first appear (as the
  // build draws them).
  std::vector<std::string> lookOf;
  // The order must match the cell numbers TileSetSource::Build gives out, or frames would get the
  // wrong looks.
  std::set<std::string> seen;
  for (const auto& t : base.Tiles)
    for (const auto& f : t.Frames)
      if (seen.insert(f).second) lookOf.push_back(f);

  std::map<int32_t, std::string> names;
  std::set<std::string> taken;
  for (const auto& t : base.Tiles)
    if (set.GetTile(t.Number)) {
      names[t.Number] = t.Name;
      taken.insert(t.Name);
    }
  // The base's names are all taken before new ones are made up; if "tile_7" is in use, the new
  // tile becomes "tile_7_".
  for (int32_t n = 0; n <= set.MaxTile; ++n)
    if (set.GetTile(n) && !names.count(n)) {
      std::string name = "tile_" + std::to_string(n);
      while (taken.count(name)) name += "_";
      names[n] = name;
      taken.insert(name);
    }
  // A number without a tile stays a number, which TileSetSource::Reference also accepts.
  auto reference = [&](int32_t n) { return names.count(n) ? names[n] : std::to_string(n); };

  std::map<int32_t, std::string> lines;
  for (const auto& [n, name] : names) {
    const TTile& t = *set.GetTile(n);
    if (n > 65535 || t.ToggleTile < -1 || t.ToggleTile > 65535) {
      error = "tile " + std::to_string(n) + ": a number above 65535";
      return false;
    }
    char head[160];
    std::snprintf(head, sizeof head, "%3d   %-16s %-3d %-4d %-5d %-4d %-15s %-4d", n, name.c_str(), t.Collision,
                  t.TileInfo & 0x7F, t.TileInfo >> 7, t.TileGroup,
                  t.ToggleTile == -1 ? "-" : reference(t.ToggleTile).c_str(), t.AnimDelay);
    std::string line = head;
    for (int32_t cell : t.ImageIndex) {
      if (cell < 0 || cell >= static_cast<int32_t>(lookOf.size())) {
        error = "tile " + std::to_string(n) + ": cell " + std::to_string(cell) + " of the sheet is no look of " + basePath;
        return false;
      }
      line += " " + lookOf[cell];
    }
    lines[n] = line;
  }
  int32_t highest = 0;
  for (const auto& [n, line] : lines) highest = std::max(highest, n);

  // The base file line by line: its remarks and layout stay, the values
  // are the set's.
  std::ifstream in(basePath, std::ios::binary);
  std::string raw, section;
  std::set<int32_t> written;
  text.clear();
  auto headerKeys = [&] {
    text += "name    = " + set.ImageFile + "\n";
    text += "edge    = " + reference(set.EdgeTile) + "\n";
    text += "columns = " + std::to_string(base.Columns) + "\n";
    // Needed only when empty slots follow the last tile, since Build finds the highest number
    // itself.
    if (set.MaxTile > highest) text += "max tile = " + std::to_string(set.MaxTile) + "\n";
  };
  // Appends the tiles the base lacks at the end of [tiles], whether another section or the end of
  // the file follows.
  auto rest = [&] {
    for (const auto& [n, line] : lines)
      if (!written.count(n)) text += line + "\n";
  };
  bool headerDone = false;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string t = Trim(raw);
    if (!t.empty() && t[0] == '[' && t.back() == ']') {
      if (section == "tiles") rest();
      section = Lower(Trim(t.substr(1, t.size() - 2)));
      text += raw + "\n";
      if (section == "tileset") {
        headerKeys();
        headerDone = true;
      }
      continue;
    }
    if (t.empty() || t[0] == ';' || (section != "tileset" && section != "tiles")) {
      text += raw + "\n";
      continue;
    }
    // Old header lines are dropped here because headerKeys has already written them anew. Tiles
    // gone from the set and repeated numbers vanish too.
    if (section == "tiles") {
      const std::vector<std::string> w = Words(t);
      const int32_t n = std::atoi(w[0].c_str());
      if (lines.count(n) && !written.count(n)) {
        text += (Words(lines[n]) == w ? raw : lines[n]) + "\n";  // an unchanged tile keeps its layout
        written.insert(n);
      }
    }
  }
  if (section == "tiles") rest();
  if (!headerDone) {
    error = basePath + ": no [tileset]";
    return false;
  }
  return true;
}

}  // namespace episode
