/*
 * Prepares a folder with game data and runs the program there as a child process, through a shell
 * command that carries its settings as environment variables. Standard output comes back through a
 * pipe, while errors and the transcript go to files that are read once the child has ended. A run
 * that could not be started returns the default result, with exit code -1.
 */
#include "tests/support/run_program.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Inside single quotes the shell treats everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace

void CopySampleEpisode(const std::filesystem::path& folder) {
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  // No overwrite option is given, so this throws if a file of that name is already in the folder's
  // Data.
  std::filesystem::copy(std::filesystem::path(bin ? bin : ".") / "Data", folder / "Data",
                        std::filesystem::copy_options::recursive);
}

void DropWorldMap(const std::filesystem::path& folder) {
  const std::filesystem::path ini = folder / "Data" / "game.ini";
  std::ifstream in(ini, std::ios::binary);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("worldmap ", 0) != 0 && line.rfind("worldmap=", 0) != 0) kept += line + "\n";
  in.close();
  std::ofstream(ini, std::ios::binary) << kept;
}

TRunResult RunTarnovex(const std::filesystem::path& folder, const std::vector<std::string>& args,
                       const std::string& script) {
  return RunTarnovex(folder, args, script, TRunOptions{});
}

TRunResult RunTarnovex(const std::filesystem::path& folder, const std::vector<std::string>& args,
                       const std::string& script, const TRunOptions& options) {
  TRunResult result;
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  if (!bin) return result;
  std::filesystem::path exe = folder / "tarnovex";
  // A copy made for an earlier run stays (it is newer than the build).
  std::filesystem::copy_file(std::filesystem::path(bin) / "tarnovex", exe,
                             std::filesystem::copy_options::update_existing);
  const std::filesystem::path scratch = options.Scratch.empty() ? folder : options.Scratch;
  std::filesystem::path scriptFile = scratch / "script.txt", transcript = scratch / "transcript.txt",
                        errors = scratch / "stderr.txt";
  std::ofstream(scriptFile) << script;
  // Without this, a run that writes no transcript would return the one from an earlier run in the
  // same folder.
  std::filesystem::remove(transcript);

  std::string command = "TARNOVEX_HEADLESS=1 TARNOVEX_SCRIPT=" + Quote(scriptFile.string()) +
                        " TARNOVEX_TRANSCRIPT=" + Quote(transcript.string()) + " " + Quote(exe.string());
  for (const std::string& a : args) command += " " + Quote(a);
  // The shell opens this file after the switch of user below, so that user must be able to write
  // it.
  command += " 2>" + Quote(errors.string());
  int out[2];
  if (pipe(out) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const gid_t group = static_cast<gid_t>(options.Group);
    const uid_t user = static_cast<uid_t>(options.User);
    // Groups go first: once setuid has given up root, the process may no longer change them.
    if (options.Group >= 0 && (setgroups(0, nullptr) != 0 || setgid(group) != 0)) _exit(126);
    if (options.User >= 0 && setuid(user) != 0) _exit(126);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // The parent must drop its own write end, or the read loop would never see end of file.
  close(out[1]);
  if (child < 0) {
    close(out[0]);
    return result;
  }
  char buffer[4096];
  ssize_t n;
  // Reading to the end comes before waitpid, because a child blocked on a full pipe would never
  // exit.
  while ((n = read(out[0], buffer, sizeof buffer)) != 0) {
    if (n > 0) result.Output.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  close(out[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  result.Transcript = read(transcript);
  result.Errors = read(errors);
  return result;
}
