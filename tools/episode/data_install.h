#pragma once
// Puts what one build made into Data/ without losing what someone changed
// there. The record of what the build wrote (a hash per file) is kept beside
// Data/, in "Data.manifest".
#include <filesystem>
#include <string>
#include <vector>

namespace episode {

// One file the build left as it was.
struct DataConflict {
  std::filesystem::path File;  // inside Data/
  bool SourceGone = false;     // the build no longer makes it (else it would replace it)
};

// The manifest of the Data folder data.
std::filesystem::path ManifestPath(const std::filesystem::path& data);

// Moves every file made in staged/ to the same place in data/ and removes
// what the last build wrote there but this one did not. A file of data/ is
// replaced or removed only while it is what the last build wrote (or already
// the new bytes); files the build never wrote stay. When a changed file is
// in the way nothing at all is installed and conflicts names each. A data/
// without a manifest comes from a build that kept none: its files count as
// the build's. False with error when a file cannot be moved or the manifest
// not written.
bool InstallData(const std::filesystem::path& staged, const std::filesystem::path& data,
                 std::vector<DataConflict>& conflicts, std::string& error);

}  // namespace episode
