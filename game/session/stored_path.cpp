#include "game/session/stored_path.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/filesystem.h"
#include "platform/text.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Starts with one empty part and adds another at each separator, so "a//b" gives "a", "", "b" and
// a trailing slash leaves an empty last part. AcceptedLevelPath relies on this to refuse such
// paths.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts(1);
  for (char c : path) {
    if (IsSeparator(c)) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

}  // namespace

std::string StoredPathForm(const std::string& path, const std::string& programDir) {
  std::string p = UpperString(path);
  const std::string dir = UpperString(programDir);
  if (dir.empty() || p.compare(0, dir.size(), dir) != 0) return p;
  if (p.size() == dir.size()) return "";
  if (!IsSeparator(p[dir.size()])) return p;  // "/GAME2/..." does not lie in "/GAME"
  // The extra 1 skips the separator: "/Game/Data/Levels/a.map" in "/Game" becomes
  // "DATA/LEVELS/A.MAP".
  return p.substr(dir.size() + 1);
}

std::string AcceptedLevelPath(const std::string& stored) {
  // A level chosen anywhere is stored absolute, one in the program folder
  // relative to it. A path from a save or a demo may come from anyone: it is
  // followed only to a plain ".map" file, named without "." or "..", so it
  // cannot lead the level loader to a device, a folder or another kind of file.
  if (stored.empty()) return "";
  const bool absolute = IsSeparator(stored[0]);
  std::vector<std::string> parts = Components(stored);
  if (absolute) parts.erase(parts.begin());
  for (const std::string& part : parts)
    if (part.empty() || part == "." || part == "..") return "";
  if (UpperString(ExtractExt(parts.back())) != "MAP") return "";
  std::string slashed = absolute ? "" : parts[0];
  for (size_t i = absolute ? 0 : 1; i < parts.size(); ++i) slashed += "/" + parts[i];
  const std::string found = ResolvePath(slashed);
  std::error_code error;
  return std::filesystem::is_regular_file(found, error) ? found : "";
}
