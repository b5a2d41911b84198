/*
 * Runs the tool through a shell, with the build folder or the current one as its base, and drains
 * its error output before collecting the exit code.
 */
#include "tests/support/episode_tool.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int RunEpisodeTool(const std::string& args, std::string& err) {
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  const std::filesystem::path tool =
      (bin ? std::filesystem::path(bin) : std::filesystem::current_path()) / "tools" / "episode" / "episode";
  // The redirections work left to right: stderr takes over the pipe first, then stdout alone goes
  // to /dev/null. Swapped, both would be discarded.
  const std::string cmd = "'" + tool.string() + "' " + args + " 2>&1 >/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  err.clear();
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) err.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
