#pragma once
// Puts what one build made into Data/ without losing what someone changed
// there. The record of what the build wrote (a hash per file) is kept beside
// Data/, in "Data.manifest".
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace episode {

// One file the build left as it was.
struct DataConflict {
  enum Kind {
    Changed,     // changed since the build wrote it; the build would replace it
    SourceGone,  // changed since the build wrote it; the build would remove it
    NotWritten,  // the build never wrote it and would replace it
  };
  std::filesystem::path File;  // inside Data/
  Kind What = Changed;
};

// The manifest of the Data folder data.
std::filesystem::path ManifestPath(const std::filesystem::path& data);

// Moves every file made in staged/ to the same place in data/ and removes
// what the last build wrote there but this one did not. A file of data/ is
// replaced or removed only while it is what the last build wrote (or already
// the new bytes); files the build never wrote stay. When a changed file is
// in the way nothing at all is installed and conflicts names each. A data/
// without a manifest comes from a build that kept none: its files at the
// places this build writes count as the build's. False with error when a file cannot be moved or the manifest
// not written.
// same(made, there) tells whether a file holds what the build made although
// its bytes may differ (a level saved with fewer layers); by default only
// the same bytes do.
using SameContent = std::function<bool(const std::filesystem::path&, const std::filesystem::path&)>;
bool InstallData(const std::filesystem::path& staged, const std::filesystem::path& data,
                 std::vector<DataConflict>& conflicts, std::string& error, const SameContent& same = {});

}  // namespace episode
