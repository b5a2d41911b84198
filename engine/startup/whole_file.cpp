/*
 * Converts between the byte strings used by the callers and the byte vectors of the platform file
 * calls.
 */
#include "engine/startup/whole_file.h"

#include <cstdint>
#include <vector>

#include "platform/replace_file.h"
#include "platform/stream.h"

// The old content of bytes is lost on failure too.
bool ReadWholeFile(const std::string& url, std::string& bytes) {
  std::vector<std::uint8_t> data;
  bool ok = LoadFileBytes(url, data);
  bytes.assign(data.begin(), data.end());
  return ok;
}

bool ReplaceWholeFile(const std::string& url, const std::string& bytes) {
  return ReplaceFileWith(url, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}
