/*
 * Rejects absolute names, then compares whole components with "..", so "a/../b" fails but "a..b"
 * passes.
 */
#include "world/level/data_name.h"

bool IsSafeDataName(const std::string& name) {
  if (name.empty()) return true;
  if (name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    // After the last component this is size + 1, ending the loop.
    start = end + 1;
  }
  return true;
}
