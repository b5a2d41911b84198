// The command line: the input split at NUL bytes and line ends into arguments.
#include <string>
#include <vector>

#include "engine/startup/command_line.h"
#include "engine/startup/settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0' || c == '\n') args.emplace_back();
    else args.back() += c;
  }
  TSettings settings;
  ApplyCommandLine(settings, args);
  return 0;
}
