/*
 * Walks the embedded file table up to its null-name entry, registering each.
 */
#include "tests/support/embedded_resources.h"

#include "platform/embedded_data.h"
#include "resources/embedded.h"

void RegisterTestResources() {
  for (const TEmbeddedFile* f = kEmbeddedFiles; f->Name; ++f) RegisterEmbeddedData(f->Name, f->Data, f->Size);
}
