#pragma once
// A fresh temporary folder, removed with everything in it at the end of the
// test. With enter = true it is also the working directory meanwhile, for
// code that writes files beside the executable ("log.txt", "zolt.ini").
#include <filesystem>
#include <string>

class TScratchDir {
 public:
  explicit TScratchDir(bool enter = false);
  ~TScratchDir();
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;

  // The path of a file inside the folder.
  std::string File(const std::string& name) const { return (Path / name).string(); }
  // Writes bytes to a file inside the folder, creating sub-folders.
  void Write(const std::string& name, const std::string& bytes) const;
  // The bytes of a file inside the folder; empty when it is missing.
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path / name); }

  std::filesystem::path Path;

 private:
  std::filesystem::path Previous;
};
