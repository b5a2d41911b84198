#pragma once
// The files built into the executable ("incbin/font.ttf", ...). The platform
// layer reads them back as "incbin::" + name once a module registers them.
#include <cstddef>

struct TEmbeddedFile {
  const char* Name;
  const unsigned char* Data;
  std::size_t Size;
};

// Null-terminated table, generated at build time.
extern const TEmbeddedFile kEmbeddedFiles[];

// The built-in file of that name, or null.
const TEmbeddedFile* FindEmbeddedFile(const char* name);
