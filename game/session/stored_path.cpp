/*
 * Shortens level paths for storing and checks stored ones before use. StoredPathForm drops the
 * program folder and the letter case; AcceptedLevelPath goes the other way, testing the text part
 * by part and only then asking the file system for the real file. Both accept either slash as a
 * separator.
 */
#include "game/session/stored_path.h"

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
  // A leading separator or a colon would make the path absolute or name a drive.
  if (stored.empty() || IsSeparator(stored[0]) || stored.find(':') != std::string::npos) return "";
  const std::vector<std::string> parts = Components(stored);
  // Three parts are the least that can name a file: Data, Levels and the name. Folders below
  // Levels are allowed.
  if (parts.size() < 3 || UpperString(parts[0]) != "DATA" || UpperString(parts[1]) != "LEVELS") return "";
  for (const std::string& part : parts)
    if (part.empty() || part == "." || part == "..") return "";
  // Rebuilt with forward slashes and the folder's own spelling, so ResolvePath gets one form
  // whatever was stored. This follows the test for "." and "..", so neither can be in it.
  std::string slashed = "Data/Levels";
  for (size_t i = 2; i < parts.size(); ++i) slashed += "/" + parts[i];
  const std::string found = ResolvePath(slashed);
  return GetFileType(found) == 1 ? found : "";
}
