/*
 * Writes the finished pictures below the build directory and supplies the drawing code with grids,
 * source lines, settings from game.ini and cells of earlier sheets. Save keeps a copy of each
 * canvas in Saved, where Cell looks it up, so a sheet must be saved before another picture borrows
 * from it. A failed write, grid, source file or cell prints a message and clears Ok without
 * stopping.
 */
#include "tools/art/context.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tools/art/png_out.h"

namespace art {

void Context::Save(const std::string& rel, const Canvas& c) {
  Saved[rel] = c;
  if (!SaveRGBA(c, BuildDir + "/" + rel)) {
    std::fprintf(stderr, "artgen: cannot write %s\n", rel.c_str());
    Ok = false;
  }
}

// Embedded pictures are not kept in Saved, so Cell cannot cut from them.
void Context::SaveEmbedded(const std::string& file, const Canvas& c, bool oneBit) {
  std::string path = BuildDir + "/gen/" + file;
  if (!(oneBit ? SaveOneBit(c, path) : SaveRGBA(c, path))) {
    std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    Ok = false;
  }
}

const Canvas& Context::Grid(const std::string& name) {
  const Canvas& c = Grids.Get(name);
  if (!Grids.Error.empty()) {
    std::fprintf(stderr, "artgen: %s\n", Grids.Error.c_str());
    // Clearing the text keeps the next call from reporting the same error again.
    Grids.Error.clear();
    Ok = false;
  }
  return c;
}

}  // namespace art

namespace art {

namespace {

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative char values.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

int Context::GameIniInt(const std::string& section, const std::string& key, int def) const {
  std::ifstream in(Sources + "/../game.ini");
  std::string line, current;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      // "[Tile1]" has its bracket at 6, giving 5 characters. Without a bracket the length is huge
      // and substr stops at the line's end.
      current = Lower(Trim(line.substr(1, line.find(']') - 1)));
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos || current != Lower(section) || Lower(Trim(line.substr(0, eq))) != Lower(key))
      continue;
    std::string v = Trim(line.substr(eq + 1));
    // The first match decides, and an empty value counts as unset.
    if (v.empty()) return def;
    return v[0] == '$' ? static_cast<int>(std::strtol(v.c_str() + 1, nullptr, 16))
                       : static_cast<int>(std::strtol(v.c_str(), nullptr, 10));
  }
  return def;
}

bool Context::SourceLines(const std::string& file, std::vector<std::string>& out) {
  std::ifstream in(Sources + "/" + file);
  if (!in) {
    std::fprintf(stderr, "artgen: cannot read %s\n", file.c_str());
    Ok = false;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines are appended to out, which is not cleared first.
    if (!line.empty() && line[0] != ';') out.push_back(line);
  }
  return true;
}

Canvas Context::Cell(const std::string& rel, int cellW, int cellH, int index) {
  auto it = Saved.find(rel);
  if (it == Saved.end()) {
    std::fprintf(stderr, "artgen: %s is drawn later than it is used\n", rel.c_str());
    Ok = false;
    return Canvas(cellW, cellH);
  }
  int cols = it->second.Width() / cellW;
  // On a sheet with 4 columns, index 6 is column 2 of row 1. The sheet must be at least one cell
  // wide.
  return it->second.Sub((index % cols) * cellW, (index / cols) * cellH, cellW, cellH);
}

}  // namespace art
