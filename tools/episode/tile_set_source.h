#pragma once
// The tile-set description (content/tilesets/NAME.txt): the tiles with their
// properties and looks, turned into the ".til" records and the sheet.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/episode/canvas.h"

class TTileSet;

namespace episode {

struct TileSource {
  int Number = 0;
  std::string Name;
  int Collision = 0, Type = 0, Front = 0, Group = 0, Delay = 0;
  std::string Partner;  // "-" for none; a tile name or a tile number
  std::vector<std::string> Frames;
};

struct TileSetSource {
  std::string Name;  // file base of the ".til" and its sheet
  std::string Edge;  // a tile name or a tile number
  int Columns = 16;
  int MaxTile = -1;  // slots beyond the highest tile; -1: none
  std::vector<TileSource> Tiles;

  bool Load(const std::string& path, std::string& error);
  // The tile number of a name, -1 when there is none.
  int Number(const std::string& name) const;
  // The tile a partner or edge stands for: a tile's name, or else a tile
  // number in decimal (which may be no tile of the set); -1 for neither.
  int Reference(const std::string& text) const;

  // The records of every tile and the sheet, one cell per distinct look in the
  // order the looks first appear.
  bool Build(TTileSet& set, std::unique_ptr<Canvas>& sheet, std::string& error) const;

 private:
  std::map<std::string, int> Numbers;
};

}  // namespace episode
