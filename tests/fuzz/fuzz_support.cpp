/*
 * Prepares the process for the fuzz targets and hands their input on as a file or a stream.
 * Function-local statics guard the start-up and the scratch folder, so repeated calls reuse the
 * first result. A broken promise aborts, which the fuzzer reports as a crash on the current input.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/startup/config.h"
#include "platform/embedded_data.h"
#include "platform/filesystem.h"
#include "resources/embedded.h"

void StartLikeTheProgram() {
  static bool started = false;
  if (started) return;
  started = true;
  setenv("TARNOVEX_HEADLESS", "1", 1);
  // Comes before LoadGlobalConsts, which finds game.ini by a relative path.
  if (const char* data = std::getenv("TARNOVEX_FUZZ_DATA")) ChangeDir(data);
  LoadGlobalConsts();
  for (const TEmbeddedFile* f = kEmbeddedFiles; f->Name; ++f) RegisterEmbeddedData(f->Name, f->Data, f->Size);
}

const std::string& ScratchDir() {
  static const std::string dir = [] {
    std::string pattern = "/tmp/tarnovex-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's, so the string must be modifiable.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return dir;
}

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = ScratchDir() + "/" + name;
  WriteBytes(path, data, size);
  return path;
}

TStreamPtr InputStream(const std::uint8_t* data, std::size_t size) { return OpenMemoryStream(data, size); }

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
  std::abort();
}

std::int64_t ClaimedCells(const std::uint8_t* block, std::size_t size) {
  if (size < 8) return 0;
  auto at = [block](int i) {
    return static_cast<std::int32_t>(std::uint32_t(block[i]) << 24 | std::uint32_t(block[i + 1]) << 16 |
                                     std::uint32_t(block[i + 2]) << 8 | block[i + 3]);
  };
  // Multiplied in 64 bits, as 65536 by 65536 would not fit in 32. Bytes 00 00 01 00 00 00 00 40
  // give 256 * 64 = 16384.
  return std::int64_t{at(0)} * at(4);
}
