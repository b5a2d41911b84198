/*
 * Keeps a process-wide table from names to byte ranges and answers lookups by bare name or by
 * prefixed url. Only pointers are stored, never copies of the bytes.
 */
#include "platform/embedded_data.h"

#include <map>

namespace {
const char kPrefix[] = "incbin::";
constexpr std::size_t kPrefixLength = sizeof(kPrefix) - 1;

// Built on first use, so static initialisers elsewhere can register in whatever order they run.
std::map<std::string, TEmbeddedData>& Registry() {
  static std::map<std::string, TEmbeddedData> registry;
  return registry;
}
}  // namespace

void RegisterEmbeddedData(const std::string& name, const void* data, std::size_t length) {
  Registry().emplace(name, TEmbeddedData{static_cast<const unsigned char*>(data), length});
}

const TEmbeddedData* FindEmbeddedData(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

bool IsEmbeddedUrl(const std::string& url) { return url.compare(0, kPrefixLength, kPrefix) == 0; }

const TEmbeddedData* EmbeddedDataForUrl(const std::string& url) {
  return IsEmbeddedUrl(url) ? FindEmbeddedData(url.substr(kPrefixLength)) : nullptr;
}
