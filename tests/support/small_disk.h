#pragma once
// A tmpfs of a given size mounted on a folder, for tests of a full disk. The
// mount needs root (the tests run as root); where it is refused, Mounted()
// is false and Why says so, for GTEST_SKIP.
#include <cstdint>
#include <filesystem>
#include <string>

class TSmallDisk {
 public:
  // Creates the folder when it is missing.
  TSmallDisk(const std::filesystem::path& folder, std::uintmax_t bytes);
  ~TSmallDisk();
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  bool Mounted() const { return Why.empty(); }
  // Takes every free block with the file "filler": the next new file that
  // holds a byte gets no space.
  void Fill() const;

  std::filesystem::path Path;
  std::string Why;
};

// Names of the files in folder that end in ".tmp" (a writer's leftovers).
std::string TemporariesIn(const std::filesystem::path& folder);
