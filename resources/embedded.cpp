/*
 * Finds a built-in file by exact, case-sensitive name; the table ends at a null Name.
 */
#include "resources/embedded.h"

#include <cstring>

const TEmbeddedFile* FindEmbeddedFile(const char* name) {
  for (const TEmbeddedFile* f = kEmbeddedFiles; f->Name; ++f)
    if (std::strcmp(f->Name, name) == 0) return f;
  return nullptr;
}
