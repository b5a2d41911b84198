/*
 * Answers questions about files and folders and takes path strings apart. Functions that touch the
 * disk first pass their path through ResolvePath, which repairs wrong letter case one component at
 * a time; type and size queries look up embedded names in the registry instead. The Strip and
 * Extract functions work on the text alone. Relative paths depend on the process's current folder,
 * which ChangeDir moves.
 */
#include "platform/filesystem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>

#include "platform/embedded_data.h"

namespace {
// Lets the handle close on every way out, including the early return from a directory scan.
struct TDirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
using TDirHandle = std::unique_ptr<DIR, TDirCloser>;

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Folds only a to z; bytes above 127 must match exactly.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

// The entry of `folder` whose name matches `name` ignoring ASCII case, or "".
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name) {
  TDirHandle dir(::opendir(folder.empty() ? "." : folder.c_str()));
  if (!dir) return "";
  while (dirent* e = ::readdir(dir.get()))
    if (SameIgnoringCase(e->d_name, name)) return e->d_name;
  return "";
}

std::string Join(const std::string& folder, const std::string& name) {
  // Adding a slash to an empty folder would turn a relative name into one at the root.
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}
}  // namespace

// Rebuilds the path from the left, looking up each component in the folder resolved so far. With
// "data/Pic.png" on disk, "DATA/pic.PNG" grows to "data" and then to "data/Pic.png".
std::string ResolvePath(const std::string& path) {
  if (path.empty() || IsEmbeddedUrl(path) || Exists(path)) return path;
  std::string result = path[0] == '/' ? "/" : "";
  std::size_t start = path[0] == '/' ? 1 : 0;
  bool resolving = true;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    // An exact name beats a case-insensitive match. Empty parts from doubled slashes, "." and ".."
    // are copied without a lookup.
    if (resolving && !part.empty() && part != "." && part != ".." && !Exists(Join(result, part))) {
      std::string match = FindEntryIgnoringCase(result, part);
      if (match.empty()) resolving = false;  // the rest does not exist: keep it as given
      else part = match;
    }
    // No separator goes before the first relative component or after the root's own slash.
    result = (start == 0 || result == "/") ? result + part : result + "/" + part;
    start = end + 1;
  }
  return result;
}

int GetFileType(const std::string& path) {
  if (IsEmbeddedUrl(path)) return EmbeddedDataForUrl(path) ? 1 : 0;
  struct stat st;
  if (::stat(ResolvePath(path).c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 2 : 1;
}

std::int64_t FileSize(const std::string& path) {
  if (IsEmbeddedUrl(path)) {
    const TEmbeddedData* d = EmbeddedDataForUrl(path);
    return d ? static_cast<std::int64_t>(d->Size) : -1;
  }
  struct stat st;
  if (::stat(ResolvePath(path).c_str(), &st) != 0) return -1;
  // A folder reports 0, which keeps -1 for paths that cannot be examined.
  return S_ISDIR(st.st_mode) ? 0 : static_cast<std::int64_t>(st.st_size);
}

bool CreateDir(const std::string& path) {
  std::string resolved = ResolvePath(path);
  // Starts at 1 so a leading "/" never yields an empty prefix; "a/b/c" creates "a", "a/b" and
  // "a/b/c" in turn.
  for (std::size_t pos = 1; pos <= resolved.size(); ++pos) {
    if (pos < resolved.size() && resolved[pos] != '/') continue;
    std::string prefix = resolved.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  // EEXIST also arises when a plain file holds the name, so the result is checked to be a folder.
  return GetFileType(resolved) == 2;
}

std::vector<std::string> ListFolder(const std::string& path, bool skipDots) {
  std::vector<std::string> names;
  TDirHandle dir(::opendir(ResolvePath(path.empty() ? "." : path).c_str()));
  // A folder that cannot be opened gives an empty list, without even the dots.
  if (!dir) return names;
  if (!skipDots) names = {".", ".."};
  while (dirent* e = ::readdir(dir.get())) {
    std::string name = e->d_name;
    // The system may return the dot entries at any position, so they are dropped here and come
    // only from the fixed start of the list.
    if (name != "." && name != "..") names.push_back(name);
  }
  return names;
}

// Works on the text alone, without following symbolic links: "/a/./b/../c" becomes "/a/c".
std::string AbsolutePath(const std::string& path) {
  std::string full = path;
  if (full.empty() || full[0] != '/') full = Join(CurrentDir(), full);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= full.size()) {
    std::size_t end = full.find('/', start);
    if (end == std::string::npos) end = full.size();
    std::string part = full.substr(start, end - start);
    if (part == "..") {
      // A ".." at the root has nothing to remove and is ignored.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string result;
  for (const std::string& p : parts) result += "/" + p;
  return result.empty() ? "/" : result;
}

std::string StripDir(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StripAll(const std::string& path) {
  std::string name = StripDir(path);
  std::size_t dot = name.rfind('.');
  // Cuts at the last dot only: "b.tar.gz" gives "b.tar", and ExtractExt gives "gz".
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ExtractExt(const std::string& path) {
  std::string name = StripDir(path);
  std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string ExtractDir(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  // For "/c.txt" the folder is the root; the plain substr would give "".
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string AppDir() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return CurrentDir();
  // readlink writes no terminating zero, so the length it returned bounds the string.
  return ExtractDir(std::string(buf, static_cast<std::size_t>(n)));
}

bool ChangeDir(const std::string& path) { return ::chdir(ResolvePath(path).c_str()) == 0; }

std::string CurrentDir() {
  char buf[PATH_MAX];
  return ::getcwd(buf, sizeof(buf)) ? std::string(buf) : std::string(".");
}
