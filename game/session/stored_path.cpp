#include "game/session/stored_path.h"

#include "platform/text.h"

std::string StoredPathForm(const std::string& path, const std::string& programDir) {
  std::string p = UpperString(path);
  const std::string dir = UpperString(programDir);
  if (dir.empty()) return p;
  std::string out;
  bool changed = false;
  for (size_t i = 0; i < p.size();) {
    if (p.compare(i, dir.size(), dir) == 0) {
      i += dir.size();
      changed = true;
    } else {
      out += p[i++];
    }
  }
  if (changed && !out.empty()) out.erase(0, 1);
  return out;
}
