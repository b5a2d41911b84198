/*
 * Parses the picture sources line by line into named canvases that the drawing code later looks up
 * by name. Load is a small state machine: outside a picture it takes legend and grid lines, inside
 * one it gathers rows until an empty line or the end of the file lets finish() turn them into a
 * Canvas. LoadFolder runs Load over a whole folder into the same map, and Get reads from it.
 * Failures leave their message in Error.
 */
#include "tools/art/grids.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace art {

namespace {

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

}  // namespace

bool GridBook::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Error = "cannot read " + path;
    return false;
  }
  std::map<char, int> legend;
  std::string name;
  std::vector<std::string> rows;
  int lineNo = 0;
  auto finish = [&]() -> bool {
    if (name.empty()) return true;
    size_t w = 0;
    for (const auto& r : rows) w = std::max(w, r.size());
    Canvas c(static_cast<int>(w), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x) {
        char ch = rows[y][x];
        if (ch == '.' || ch == ' ') continue;
        auto it = legend.find(ch);
        // The legend is asked first, so "legend a 3" makes 'a' mean 3 in this file instead of 10.
        int v = it != legend.end() ? it->second : HexValue(ch);
        if (v < 0) {
          Error = path + ":" + std::to_string(lineNo) + ": unknown colour '" + std::string(1, ch) + "' in " +
                  name;
          return false;
        }
        c.Set(static_cast<int>(x), static_cast<int>(y), v);
      }
    // A later picture of the same name replaces the earlier one, also across files.
    Grids[name] = c;
    name.clear();
    rows.clear();
    return true;
  };
  std::string line;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Inside a picture, even a line starting with ';' or "legend " is a row.
    if (!name.empty()) {
      if (line.empty()) {
        if (!finish()) return false;
      } else {
        rows.push_back(line);
      }
      continue;
    }
    if (line.empty() || line[0] == ';') continue;
    if (line.rfind("legend ", 0) == 0 && line.size() >= 10) {
      std::string v = line.substr(9);
      // One character is read as hexadecimal, longer text as decimal: "legend x c" and "legend x
      // 12" both give 12.
      int n = v.size() == 1 ? HexValue(v[0]) : static_cast<int>(std::strtol(v.c_str(), nullptr, 10));
      if (n < 0 || n > 15) {
        Error = path + ":" + std::to_string(lineNo) + ": bad legend colour " + v;
        return false;
      }
      legend[line[7]] = n;
    } else if (line.rfind("grid ", 0) == 0) {
      name = line.substr(5);
    } else {
      Error = path + ":" + std::to_string(lineNo) + ": unexpected line";
      return false;
    }
  }
  // The last picture may end with the file instead of an empty line.
  return finish();
}

bool GridBook::LoadFolder(const std::string& dir) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".txt") files.push_back(e.path().string());
  if (ec) {
    Error = "cannot list " + dir;
    return false;
  }
  // Directory order is unspecified; sorting fixes which duplicate name wins.
  std::sort(files.begin(), files.end());
  for (const auto& f : files)
    if (!Load(f)) return false;
  return true;
}

const Canvas& GridBook::Get(const std::string& name) const {
  auto it = Grids.find(name);
  if (it == Grids.end()) {
    Error = "no grid named " + name;
    return Empty;
  }
  return it->second;
}

}  // namespace art
