#pragma once
// Character-grid pictures read from the text sources: "grid NAME" starts a
// picture, its rows follow until an empty line. A row character is a palette
// index in hexadecimal (0-9, a-f), '.' or a blank is transparent, and
// "legend C N" lets the character C stand for palette index N in that file.
#include <map>
#include <string>

#include "tools/art/canvas.h"

namespace art {

class GridBook {
 public:
  // Reads one source file; returns false (with a message in Error) on a fault.
  bool Load(const std::string& path);
  // Reads every .txt file of a folder, in name order.
  bool LoadFolder(const std::string& dir);
  bool Has(const std::string& name) const { return Grids.count(name) != 0; }
  // The grid of that name; an empty 1 x 1 canvas (and a note in Error) when missing.
  const Canvas& Get(const std::string& name) const;

  mutable std::string Error;

 private:
  std::map<std::string, Canvas> Grids;
  Canvas Empty{1, 1};
};

}  // namespace art
