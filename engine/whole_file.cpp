#include "engine/whole_file.h"

#include <cstdint>
#include <vector>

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
