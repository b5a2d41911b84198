/*
 * Turns a level in memory back into the text of a level source, keeping what it can of the source
 * that is already there. Legend lines of the base that still hold are taken over first; then the
 * cells are scanned and every value without a character gets one, with a legend line; the grids
 * are written last. That order matters, because the grids look characters up with no fallback. A
 * cell that points to an empty cell can become a link, with a spot character drawn at its target
 * in the info grid.
 */
#include "tools/episode/level_text.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "tools/episode/level_source.h"
#include "tools/episode/source_text.h"
#include "tools/episode/tile_set_source.h"
#include "world/level/info.h"
#include "world/level/level.h"

namespace episode {
namespace {

// Characters a grid may use: not the blank, not '.' (empty), and none that
// would read as a comment or a section at the start of a row.
constexpr char kFreeChars[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789#*+-=%&$@!?:,'\"<>/\\|^~_`(){}]";

// One legend: the characters in use, each value's character, and the lines
// written under its header.
struct Legend {
  // Includes characters without a value in CharOf, such as spots; one missing here could be handed
  // out twice.
  std::set<char> Used;
  // The first character found for a value wins here, while ValueOf keeps each base character that
  // has a value. A base with a = 5 and b = 5 gives CharOf[5] = 'a' and both characters in ValueOf.
  std::map<int32_t, char> CharOf;
  std::map<char, int32_t> ValueOf;  // the base's characters
  std::vector<std::string> Lines;

  // A character for a new meaning; preferred first when it is free.
  bool NewChar(char preferred, char& c) {
    // A preferred character of 0 fails the first test and means no preference. The characters
    // kFreeChars leaves out are refused here too, since a tile name may begin with one.
    if (preferred > ' ' && preferred != ';' && preferred != '[' && preferred != '.' && !Used.count(preferred)) {
      c = preferred;
    } else {
      c = 0;
      for (const char* p = kFreeChars; *p && !c; ++p)
        if (!Used.count(*p)) c = *p;
      if (!c) return false;
    }
    Used.insert(c);
    return true;
  }
  void Add(char c, const std::string& meaning) {
    Lines.push_back(std::string(1, c) + " = " + meaning);
  }
};

std::string Hex(int32_t v) {
  char s[16];
  // The cast prints a negative value as its 32-bit pattern: -1 becomes 0xFFFFFFFF, which still
  // fits into s.
  std::snprintf(s, sizeof s, "0x%X", static_cast<unsigned>(v));
  return s;
}

// The legend lines of a base section whose meanings still hold.
void KeepBaseLines(const SourceText& base, const char* section, Legend& legend,
                   const std::function<bool(char, const std::string&)>& keep) {
  const SourceSection* sec = base.Find(section);
  if (!sec) return;
  for (const auto& line : sec->Lines) {
    const std::string t = Trim(line.Text);
    const std::string rest = t.size() < 2 ? "" : Trim(t.substr(1));
    std::string key, meaning;
    // The first character is cut off before the split, so '=' can be a legend character itself: "=
    // = wall" has the meaning "wall". keep must come last because it records the character, which
    // may not happen for a malformed line or a character already taken.
    if (rest.empty() || rest[0] != '=' || legend.Used.count(t[0]) || !SplitKeyValue("x" + rest, key, meaning) ||
        !keep(t[0], meaning))
      continue;
    legend.Used.insert(t[0]);
    legend.Lines.push_back(t);
  }
}

}  // namespace

bool LevelToText(const TLevel& level, const TileSetSource& tiles, const std::string& basePath, std::string& text,
                 std::string& error) {
  const int w = level.MapWidth, h = level.MapHeight;
  if (w < 1 || h < 1) {
    error = "the level has no cells";
    return false;
  }
  SourceText base;
  std::string ignored;
  // A base that cannot be read is no error here; the legends then start empty.
  if (!basePath.empty()) base.Load(basePath, ignored);

  // Tiles: the base's characters first, then one per value they lack.
  Legend tileLegend;
  KeepBaseLines(base, "tiles", tileLegend, [&](char c, const std::string& meaning) {
    int32_t v = 0;
    if (!TileValue(tiles, meaning, v)) return false;
    tileLegend.CharOf.emplace(v, c);
    tileLegend.ValueOf[c] = v;
    return true;
  });
  if (!tileLegend.Used.count('.')) {
    tileLegend.CharOf.emplace(0, '.');
    tileLegend.Used.insert('.');
  }
  std::map<int32_t, std::string> tileName;
  for (const auto& t : tiles.Tiles) tileName[t.Number] = t.Name;
  for (const TLayer* layer : {&level.LevelMap, &level.BackgroundMap, &level.LevelOverMap})
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int32_t v = (*layer)[x][y];
        if (tileLegend.CharOf.count(v)) continue;
        auto name = tileName.find(v);
        char c = 0;
        // A named tile asks for its first letter, so "wall" gets w when that is free. An unnamed
        // one passes 0 and is listed by its number, which TileValue reads back.
        if (!tileLegend.NewChar(name == tileName.end() ? 0 : name->second[0], c)) {
          error = "more different tiles than characters for them";
          return false;
        }
        tileLegend.CharOf[v] = c;
        tileLegend.Add(c, name == tileName.end() ? std::to_string(v) : name->second);
      }

  // Objects. A target cell becomes a link to a spot when its cell is in the
  // level and holds nothing else; otherwise it is written as its value.
  Legend objectLegend;
  std::map<char, ObjectSymbol> baseObjects;
  KeepBaseLines(base, "objects", objectLegend, [&](char c, const std::string& meaning) {
    ObjectSymbol sym;
    if (!ParseObject(meaning, sym)) return false;
    baseObjects[c] = sym;
    // A link's value depends on where its spot stands, so only plain values can enter CharOf at
    // this point.
    if (sym.What == ObjectSymbol::Value) {
      objectLegend.CharOf.emplace(sym.Info, c);
      objectLegend.ValueOf[c] = sym.Info;
    }
    return true;
  });
  objectLegend.CharOf.emplace(0, '.');
  objectLegend.Used.insert('.');
  // Where the base placed its spots, and which links point to them.
  std::map<std::pair<int, int>, char> baseSpotAt;
  if (const SourceSection* grid = base.Find("info"))
    for (size_t y = 0; y < grid->Lines.size(); ++y)
      for (size_t x = 0; x < grid->Lines[y].Text.size(); ++x) {
        auto sym = baseObjects.find(grid->Lines[y].Text[x]);
        if (sym != baseObjects.end() && sym->second.What == ObjectSymbol::Spot)
          baseSpotAt[{static_cast<int>(x), static_cast<int>(y)}] = sym->first;
      }
  std::map<char, char> baseLinkTo;  // spot -> the first link character pointing at it
  for (const auto& [c, sym] : baseObjects)
    if (sym.What == ObjectSymbol::Link && !baseLinkTo.count(sym.Target)) baseLinkTo[sym.Target] = c;

  std::map<std::pair<int, int>, char> spots;  // the spots of the new grid
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int32_t v = level.InfoLayer[x][y];
      if (objectLegend.CharOf.count(v)) continue;
      char c = 0;
      std::string meaning;
      // The target must hold 0 because the spot's character is written there in place of the
      // cell's own.
      if (IsTargetInfo(v) && level.InLevel(TargetX(v), TargetY(v)) && level.InfoLayer[TargetX(v)][TargetY(v)] == 0) {
        const std::pair<int, int> cell{TargetX(v), TargetY(v)};
        auto oldSpot = baseSpotAt.find(cell);
        char spot = 0;
        // A base spot still on the target cell, with a link to it, keeps both characters; their
        // legend lines are already in place.
        if (oldSpot != baseSpotAt.end() && baseLinkTo.count(oldSpot->second)) {
          spot = oldSpot->second;
          c = baseLinkTo[spot];
        } else {
          bool ok = objectLegend.NewChar(0, spot);
          // The link prefers the small letter of its spot: spot A with a free gives "a = link A"
          // and "A = spot". A digit has no small letter and is itself taken by now, so the link
          // gets the next free character.
          ok = ok && objectLegend.NewChar(static_cast<char>(std::tolower(static_cast<unsigned char>(spot))), c);
          if (!ok) {
            error = "more different objects than characters for them";
            return false;
          }
          objectLegend.Add(c, std::string("link ") + spot);
          objectLegend.Add(spot, "spot");
        }
        spots[cell] = spot;
        // Further cells with the same target now stop at the test at the top of the loop and share
        // this link and spot.
        objectLegend.CharOf[v] = c;
        continue;
      }
      if (IsActorInfo(v)) meaning = std::to_string(v);
      else if (IsLevelLink(v) && LinkKind(v) == LINK_ENTRANCE) meaning = "entrance " + std::to_string(LinkLevel(v));
      else if (IsLevelLink(v) && LinkKind(v) == LINK_FLAG) meaning = "flag " + std::to_string(LinkLevel(v));
      else if (IsLevelLink(v) && LinkKind(v) == LINK_TOGGLE) meaning = "done " + std::to_string(LinkLevel(v));
      else meaning = Hex(v);
      if (!objectLegend.NewChar(0, c)) {
        error = "more different objects than characters for them";
        return false;
      }
      objectLegend.CharOf[v] = c;
      objectLegend.Add(c, meaning);
    }

  // The text: the base's opening remarks, the properties, legends, grids.
  text.clear();
  if (!base.Leading.empty()) {
    for (const std::string& line : base.Leading) text += line + "\n";
    text += "\n";
  }
  auto property = [&](const char* key, const std::string& value) {
    text += std::string(key) + (value.empty() ? " =\n" : " = " + value + "\n");
  };
  text += "[level]\n";
  property("title     ", level.Title);
  property("tileset   ", level.Tileset);
  property("background", level.Background);
  property("scroll x  ", std::to_string(level.ScrollX));
  property("scroll y  ", std::to_string(level.ScrollY));
  property("music     ", level.Music);
  for (const auto& [name, legend] : {std::pair{"tiles", &tileLegend}, std::pair{"objects", &objectLegend}}) {
    text += std::string("\n[") + name + "]\n";
    for (const std::string& line : legend->Lines) text += line + "\n";
  }
  auto grid = [&](const char* name, const TLayer& layer, const Legend& legend, bool always) {
    bool any = always;
    // A layer of zeros is left out unless always is set, as it is for main.
    for (int x = 0; x < w && !any; ++x)
      for (int y = 0; y < h && !any; ++y) any = layer[x][y] != 0;
    if (!any) return;
    text += std::string("\n[") + name + "]\n";
    const SourceSection* before = base.Find(name);
    for (int y = 0; y < h; ++y) {
      std::string row(w, '.');
      for (int x = 0; x < w; ++x) {
        auto spot = &layer == &level.InfoLayer ? spots.find({x, y}) : spots.end();
        // at() relies on the scans above, which gave a character to every value in these layers. A
        // layer added to the output must be scanned there too.
        row[x] = spot != spots.end() ? spot->second : legend.CharOf.at(layer[x][y]);
        // Where the base has another character for the same value, it stays.
        if (spot != spots.end() || !before || y >= static_cast<int>(before->Lines.size()) ||
            x >= static_cast<int>(before->Lines[y].Text.size()))
          continue;
        // With a = 5 and b = 5 in the base, a 5 where the base row has b stays b, though CharOf
        // gives a. Without this, unedited cells would change in the text.
        auto was = legend.ValueOf.find(before->Lines[y].Text[x]);
        if (was != legend.ValueOf.end() && was->second == layer[x][y]) row[x] = was->first;
      }
      text += row + "\n";
    }
  };
  grid("main", level.LevelMap, tileLegend, true);
  grid("background", level.BackgroundMap, tileLegend, false);
  grid("foreground", level.LevelOverMap, tileLegend, false);
  grid("info", level.InfoLayer, objectLegend, false);
  return true;
}

}  // namespace episode
