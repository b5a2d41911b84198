/*
 * Fits texts and paths into a pixel width by measuring them again after each change. ShortenPath
 * drops leading folders one at a time and, once a single name is left, has TruncateText cut that.
 */
#include "engine/gui/path_display.h"

#include "platform/filesystem.h"
#include "platform/font.h"
#include "platform/text.h"

namespace {
float Width(const std::string& text) { return static_cast<float>(TextWidth(text)); }
}  // namespace

std::string GetRootDir(const std::string& path) {
  std::string p = path;
  do {
    // Climbs until the parent is the path itself: "/a/b" becomes "/a", then "/", where it stops.
    p = AbsolutePath(p + "/..");
  } while (UpperString(AbsolutePath(p + "/..")) != UpperString(p));
  return p;
}

std::string TruncateText(const std::string& text, float maxWidth) {
  std::string built;
  for (char c : text) {
    // The last two fitting characters make room for the dots: if "abcde" fits and "abcdef" does
    // not, the result is "abc...".
    if (Width(built + c) > maxWidth) return (built.size() < 2 ? "" : built.substr(0, built.size() - 2)) + "...";
    built += c;
  }
  return built;
}

std::string ShortenPath(const std::string& path, float maxWidth) {
  const std::string p = AbsolutePath(path);
  if (Width(p) <= maxWidth) return path;
  const std::string root = GetRootDir(p);
  const std::string prefix = root + ".../";
  const float available = maxWidth - Width(prefix);
  // Everything after the root, so no piece of the first folder name is left over.
  std::string rest = p.substr(std::min(p.size(), root.size()));
  while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  while (Width(rest) > available) {
    if (const std::size_t slash = rest.find('/'); slash != std::string::npos) {
      // "data/sets/maps" becomes "sets/maps", then "maps".
      rest.erase(0, slash + 1);
    } else {
      std::string cut = TruncateText(rest, available);
      if (cut == rest) break;  // narrower than "...": nothing shorter to show
      rest = cut;
    }
  }
  return prefix + rest;
}
