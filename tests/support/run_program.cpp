/*
 * Prepares a folder and runs the program in a shell with its script and transcript paths in
 * environment variables. Standard output comes back through a pipe, and the transcript is read
 * once the process has ended.
 */
#include "tests/support/run_program.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Inside single quotes the shell expands nothing, so only the quote itself needs care: a'b becomes
// 'a'\''b'.
std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

void CopySampleEpisode(const std::filesystem::path& folder) {
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  std::filesystem::copy(std::filesystem::path(bin ? bin : ".") / "Data", folder / "Data",
                        std::filesystem::copy_options::recursive);
}

TRunResult RunTarnovex(const std::filesystem::path& folder, const std::vector<std::string>& args,
                       const std::string& script) {
  TRunResult result;
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  // Without the variable there is nothing to run, and the result keeps its exit code of -1.
  if (!bin) return result;
  std::filesystem::path exe = folder / "tarnovex";
  std::filesystem::copy_file(std::filesystem::path(bin) / "tarnovex", exe,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::path scriptFile = folder / "script.txt", transcript = folder / "transcript.txt";
  // The temporary stream closes at the end of the statement, so the script is on disk before the
  // program starts.
  std::ofstream(scriptFile) << script;
  // A transcript left by an earlier run in this folder would otherwise pass for this one's.
  std::filesystem::remove(transcript);

  std::string command = "TARNOVEX_HEADLESS=1 TARNOVEX_SCRIPT=" + Quote(scriptFile.string()) +
                        " TARNOVEX_TRANSCRIPT=" + Quote(transcript.string()) + " " + Quote(exe.string());
  for (const std::string& a : args) command += " " + Quote(a);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, n);
  // The pipe has been read to its end by now, so the program cannot be stuck writing to a full
  // one.
  int status = pclose(pipe);
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(transcript, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  result.Transcript = text.str();
  return result;
}
