/*
 * Sorts the files of a staged build into ones to replace, ones to remove and conflicts, and
 * touches data/ only when there is no conflict. InstallData decides by comparing three things: the
 * staged bytes, the bytes now in data/, and the hash in the manifest of the last build. The
 * manifest is written after the files have been moved, so it is the last step of an installation.
 */
#include "tools/episode/data_install.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "platform/replace_file.h"

namespace fs = std::filesystem;

namespace episode {
namespace {

// FNV-1a over the bytes: enough to see a change, not to resist one.
std::optional<uint64_t> HashFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // No value means the file could not be opened, which callers also use as the sign that it does
  // not exist.
  if (!in) return std::nullopt;
  uint64_t h = 1469598103934665603ull;
  for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
    // Without the cast a byte such as 0x80 would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    h ^= static_cast<unsigned char>(*it);
    h *= 1099511628211ull;
  }
  return h;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // A failed file_size gives the largest value, so one failure makes the sizes differ. When both
  // fail they compare equal, and ec catches that case.
  if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

// Relative path (with '/') -> hash of the bytes the build wrote.
using Manifest = std::map<std::string, uint64_t>;

// One "HASH PATH" line per file, HASH in 16 hex digits.
bool LoadManifest(const fs::path& file, Manifest& files) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    unsigned long long h = 0;
    char path[4096];
    // 18 is the shortest possible entry: 16 digits, a space and one character of path. Other lines
    // are skipped, and the scan set keeps spaces inside a path.
    if (line.size() < 18 || std::sscanf(line.c_str(), "%16llx %4095[^\n]", &h, path) != 2) continue;
    files[path] = h;
  }
  return true;
}

bool SaveManifest(const fs::path& file, const Manifest& files) {
  std::string text;
  // The map is ordered by path, so the same files give the same text.
  for (const auto& [path, h] : files) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    text += std::string(hex) + ' ' + path + '\n';
  }
  return ReplaceFileWith(file.string(), std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  std::error_code ec;
  // With ec a root that cannot be opened gives an empty list, not an exception.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file()) files.push_back(fs::relative(it->path(), root).generic_string());
  return files;
}

}  // namespace

fs::path ManifestPath(const fs::path& data) {
  fs::path d = data.lexically_normal();
  // "out/Data/" has an empty file name after normalising. Taking its parent first gives
  // "out/Data.manifest" and not "out/Data/.manifest".
  if (d.filename().empty()) d = d.parent_path();
  return d.parent_path() / (d.filename().string() + ".manifest");
}

bool InstallData(const fs::path& staged, const fs::path& data, std::vector<DataConflict>& conflicts,
                 std::string& error, const SameContent& same) {
  const fs::path manifestFile = ManifestPath(data);
  Manifest written;
  const std::vector<std::string> made = FilesUnder(staged);
  if (!LoadManifest(manifestFile, written)) {
    // Taking the present hashes as written makes unchanged() true for these files. Files elsewhere
    // in data/ stay out of the map and so are never removed.
    for (const std::string& rel : made)
      if (auto h = HashFile(data / rel)) written[rel] = *h;
  }
  // True while the file of data/ is what the last build left there.
  auto unchanged = [&](const std::string& rel) {
    auto it = written.find(rel);
    auto h = HashFile(data / rel);
    return it != written.end() && h && *h == it->second;
  };

  // Each file of data/ is compared once. One that already holds the new bytes
  // keeps its file, and its time, as it was.
  std::vector<std::string> replace, remove;
  for (const std::string& rel : made) {
    if (!fs::exists(data / rel)) {
      replace.push_back(rel);
      continue;
    }
    if (SameBytes(staged / rel, data / rel)) continue;
    // A file that fails the hash test can still be replaced when the caller's same() accepts it.
    if (unchanged(rel) || (same && same(staged / rel, data / rel)))
      replace.push_back(rel);
    else
      conflicts.push_back({data / rel, written.count(rel) ? DataConflict::Changed : DataConflict::NotWritten});
  }
  std::map<std::string, bool> isMade;
  for (const std::string& rel : made) isMade[rel] = true;
  for (const auto& [rel, h] : written) {
    // Paths in this build were settled by the loop above, and a file already gone needs no
    // removal.
    if (isMade.count(rel) || !fs::exists(data / rel)) continue;
    if (unchanged(rel)) remove.push_back(rel);
    else conflicts.push_back({data / rel, DataConflict::SourceGone});
  }
  // True with conflicts filled means nothing was installed, so a caller has to look at both.
  if (!conflicts.empty()) return true;

  Manifest now;
  std::error_code ec;
  for (const std::string& rel : made) {
    // Hashed before the moves, because a rename takes the file out of staged/. Files that were
    // already equal are recorded too.
    auto h = HashFile(staged / rel);
    if (!h) {
      error = (staged / rel).string() + ": cannot be read";
      return false;
    }
    now[rel] = *h;
  }
  for (const std::string& rel : replace) {
    fs::create_directories((data / rel).parent_path(), ec);
    fs::rename(staged / rel, data / rel, ec);
    // A rename cannot cross file systems, so a copy is tried next. A folder that could not be
    // created shows up here as well, since both calls then fail.
    if (ec) fs::copy_file(staged / rel, data / rel, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error = (data / rel).string() + ": cannot be written";
      return false;
    }
  }
  for (const std::string& rel : remove) fs::remove(data / rel, ec);
  if (!SaveManifest(manifestFile, now)) {
    error = manifestFile.string() + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace episode
