// Application title, standard output and the end of the process.
#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "platform/headless.h"
#include "platform/headless_session.h"
#include "platform/latin1.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {
std::string& Title() {
  static std::string title = "TARNOVEX";
  return title;
}

void WriteExitLine(int code) {
  THeadlessSession& s = Session();
  if (s.ExitWritten) return;
  s.ExitWritten = true;
  TranscriptLine("exit " + std::to_string(code));
}

// Numbers are written and read in the C locale whatever the environment says;
// a return from main is a normal end with code 0.
struct TProcessSetup {
  TProcessSetup() {
    std::setlocale(LC_ALL, "C");
    std::atexit([] { WriteExitLine(0); });
  }
} processSetup;
}  // namespace

namespace {
std::function<void()>& CloseHandler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void SetWindowCloseHandler(std::function<void()> handler) { CloseHandler() = std::move(handler); }

void WindowCloseRequested() {
  static bool closing = false;
  if (closing) return;
  closing = true;
  if (CloseHandler()) CloseHandler()();
  EndProgram(0);
}

void SetAppTitle(const std::string& title) {
  Title() = title;
  if (SDL_Window* w = CurrentWindow()) SDL_SetWindowTitle(w, Latin1ToUtf8(title).c_str());
  TranscriptLine("title " + TranscriptText(title));
}

const std::string& AppTitle() { return Title(); }

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintError(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void EndProgram(int code) {
  WriteExitLine(code);
  std::fflush(nullptr);
  if (SDL_WasInit(0)) SDL_Quit();
  std::_Exit(code);
}
