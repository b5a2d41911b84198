// The system file dialog through zenity or kdialog, else the program's own.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_filter.h"
#include "platform/headless.h"
#include "platform/headless_session.h"
#include "platform/latin1.h"
#include "platform/system.h"

namespace {
// One slot for the whole process, empty until SetFileDialogFallback fills it.
TFileDialogFallback& Fallback() {
  static TFileDialogFallback fallback;
  return fallback;
}

// Walks PATH from left to right and returns the first executable match, or "" when there is none.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    // An empty PATH entry, as in "/usr/bin::/bin", is skipped; it would otherwise probe "/" +
    // name.
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

// Runs the program with these arguments (no shell) and returns what it
// printed, without the final line break; "" when it was cancelled.
std::string RunForOutput(const std::string& program, const std::vector<std::string>& args) {
  int fds[2];
  if (::pipe(fds) != 0) return "";
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return "";
  }
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buf[512];
  // Reads to end of file before waiting: a child with more output than the pipe holds would
  // otherwise block while the parent waits for it. The end arrives only because the parent has
  // closed its own write end above.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Covers a cancelled dialog, a child killed by a signal, and the 127 the child exits with when
  // execv fails; partial output is dropped.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

std::vector<std::string> ZenityArgs(const std::string& title, const std::vector<TFilterGroup>& groups, bool save,
                                    const std::string& path) {
  // Title and descriptions are converted from Latin-1, while the path is passed on byte for byte.
  std::vector<std::string> args = {"--file-selection", "--title=" + Latin1ToUtf8(title)};
  if (save) {
    args.push_back("--save");
    args.push_back("--confirm-overwrite");
  }
  if (!path.empty()) args.push_back("--filename=" + path);
  // One option per group: description "Images" with extension "png" gives "--file-filter=Images |
  // *.[pP][nN][gG]".
  for (const TFilterGroup& g : groups)
    args.push_back("--file-filter=" + Latin1ToUtf8(g.Description) + " | " + ExtensionPattern(g.Ext));
  return args;
}

std::vector<std::string> KdialogArgs(const std::string& title, const std::vector<TFilterGroup>& groups, bool save,
                                     const std::string& path) {
  // All groups travel in a single argument, one per line, such as "Images (*.[pP][nN][gG])".
  std::string filter;
  for (const TFilterGroup& g : groups) {
    if (!filter.empty()) filter += "\n";
    filter += Latin1ToUtf8(g.Description) + " (" + ExtensionPattern(g.Ext) + ")";
  }
  // The start path and the filter are told apart by position, so "." fills in for an empty path;
  // without it the filter would be read as the path.
  std::vector<std::string> args = {save ? "--getsavefilename" : "--getopenfilename", path.empty() ? "." : path};
  if (!filter.empty()) args.push_back(filter);
  args.push_back("--title");
  args.push_back(Latin1ToUtf8(title));
  return args;
}

// Takes the next queued answer, or "" as if cancelled when the queue is empty, and records the
// request with its answer in the transcript.
std::string HeadlessChoice(const std::string& title, const std::string& filter, bool save, const std::string& path) {
  EnsureScriptStarted();
  THeadlessSession& s = Session();
  std::string answer;
  if (!s.Choices.empty()) {
    answer = s.Choices.front();
    s.Choices.pop_front();
  }
  TranscriptLine(std::string("filedialog ") + (save ? "save " : "open ") + TranscriptText(title) + " | " +
                 filter + " | " + path + " -> " + answer);
  return answer;
}
}  // namespace

void SetFileDialogFallback(TFileDialogFallback fallback) { Fallback() = std::move(fallback); }

std::string FileRequester(const std::string& title, const std::string& filter, bool save, const std::string& path) {
  // Tested first, so a headless run never starts a dialog program.
  if (IsHeadless()) return HeadlessChoice(title, filter, save, path);
  std::vector<TFilterGroup> groups = ParseFileFilter(filter);
  // The first program found decides: its "" is returned as it is, and neither kdialog nor the
  // fallback is tried after it.
  if (std::string zenity = FindProgram("zenity"); !zenity.empty())
    return RunForOutput(zenity, ZenityArgs(title, groups, save, path));
  if (std::string kdialog = FindProgram("kdialog"); !kdialog.empty())
    return RunForOutput(kdialog, KdialogArgs(title, groups, save, path));
  return Fallback() ? Fallback()(title, filter, save, path) : "";
}
