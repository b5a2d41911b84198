/*
 * Moves whole files between disk and a string of bytes. ReplaceWholeFile goes through
 * WriteWholeFile and touches the target only with the final rename.
 */
#include "engine/whole_file.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/filesystem.h"
#include "platform/stream.h"

bool ReadWholeFile(const std::string& url, std::string& bytes) {
  std::vector<std::uint8_t> data;
  bool ok = LoadFileBytes(url, data);
  bytes.assign(data.begin(), data.end());
  return ok;
}

bool WriteWholeFile(const std::string& url, const std::string& bytes) {
  TStreamPtr file = WriteFile(url);
  if (!file) return false;
  bool ok = file->Write(bytes.data(), bytes.size()) == bytes.size();
  file->Close();
  return ok;
}

bool ReplaceWholeFile(const std::string& url, const std::string& bytes) {
  const std::string target = ResolvePath(url);
  const std::string temporary = target + ".tmp";
  if (!WriteWholeFile(temporary, bytes)) {
    std::error_code ignored;
    // Only a regular file is removed, so a directory that happens to have this name stays.
    if (std::filesystem::is_regular_file(temporary, ignored)) std::filesystem::remove(temporary, ignored);
    return false;
  }
  std::error_code error, ignored;
  std::filesystem::rename(temporary, target, error);
  // Cleanup reports into its own error code, so the result still tells how the rename went.
  if (error) std::filesystem::remove(temporary, ignored);
  return !error;
}
