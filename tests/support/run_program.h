#pragma once
// Runs the built executable headless, for tests of the whole program.
#include <filesystem>
#include <string>
#include <vector>

struct TRunResult {
  int ExitCode = -1;
  std::string Output;      // standard output
  std::string Errors;      // standard error
  std::string Transcript;  // the headless transcript
};

// Copies <TARNOVEX_TEST_BIN>/tarnovex into folder, so that it runs there with
// a "log.txt", "zolt.ini" and "Data/" of its own, and runs it with the
// arguments and the input script (TARNOVEX_SCRIPT syntax).
// Copies the sample episode (<TARNOVEX_TEST_BIN>/Data) into folder as "Data/".
void CopySampleEpisode(const std::filesystem::path& folder);
// Takes the world map out of folder's "Data/game.ini": a new game then starts
// in the first level.
void DropWorldMap(const std::filesystem::path& folder);

TRunResult RunTarnovex(const std::filesystem::path& folder, const std::vector<std::string>& args,
                       const std::string& script = "");

struct TRunOptions {
  // The user and group the program runs as; -1 keeps the test's own. The
  // folder must then be theirs to write.
  int User = -1;
  int Group = -1;
  // Where the script and the transcript go instead of folder (a folder on a
  // full disk cannot take a transcript).
  std::filesystem::path Scratch;
};
TRunResult RunTarnovex(const std::filesystem::path& folder, const std::vector<std::string>& args,
                       const std::string& script, const TRunOptions& options);
