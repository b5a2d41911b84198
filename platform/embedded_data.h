#pragma once
// Registry of data built into the executable, read back as "incbin::" + name.
#include <cstddef>
#include <string>

struct TEmbeddedData {
  const unsigned char* Data;
  std::size_t Size;
};

// The data must stay alive for the whole run (static tables). The first
// registration of a name wins; later ones are ignored.
void RegisterEmbeddedData(const std::string& name, const void* data, std::size_t length);

// The registered data of that name, or null.
const TEmbeddedData* FindEmbeddedData(const std::string& name);

// True when url starts with "incbin::".
bool IsEmbeddedUrl(const std::string& url);
// For an "incbin::NAME" url the registered data of NAME, else null.
const TEmbeddedData* EmbeddedDataForUrl(const std::string& url);
