#pragma once
// Operating-system services: application title, message boxes, the system
// file dialog, clock, date, the shared random generator, standard output and
// ending the process. Texts are 8-bit Latin-1.
#include <functional>
#include <string>

// The application title: window title and caption of every message box.
// "TARNOVEX" until a mode sets its own.
void SetAppTitle(const std::string& title);
const std::string& AppTitle();

// Modal OK box: information icon, or warning icon when serious.
void ShowNotice(const std::string& text, bool serious = false);

enum TAnswer { ANSWER_CANCEL = -1, ANSWER_NO = 0, ANSWER_YES = 1 };
// Modal Yes/No/Cancel question with the warning icon.
TAnswer AskYesNoCancel(const std::string& text);

// The system open or save dialog. filter: groups "description:ext"
// separated by ";" (also a bare "ext"); path: start folder or file.
// Returns the chosen path, or "" when cancelled.
std::string FileRequester(const std::string& title, const std::string& filter,
                          bool save = false, const std::string& path = "");
// Used when no system dialog program is available; empty = answer "".
using TFileDialogFallback = std::function<std::string(
    const std::string& title, const std::string& filter, bool save, const std::string& path)>;
void SetFileDialogFallback(TFileDialogFallback fallback);

// Milliseconds since start (virtual in headless runs, starting at 0).
int MillisecsNow();
void DelayMillisecs(int ms);
// The sleep of a loop that polls input without drawing while nothing happens.
// Headless, each call is one frame of the script (the clock advances by ms).
void IdleMillisecs(int ms);

// "24 Dec 2026" (English month whatever the locale) and "HH:MM:SS".
std::string CurrentDate();
std::string CurrentTime();

// The one shared generator, seeded the same way at every start.
// Both bounds included, in either order.
int RandomInt(int low, int high);
// A real in [low, high) (or (high, low] when high < low).
double RandomReal(double low = 0.0, double high = 1.0);

// One line on standard output / standard error (bytes as given).
void Print(const std::string& text);
void PrintError(const std::string& text);

// Ends the process with this exit code (written to the transcript first).
[[noreturn]] void EndProgram(int code = 0);

// What closing the window does (its close button, or "close" in a headless
// script): EndProgram(0) unless a mode sets its own. Runs inside whatever
// input poll sees the close; a second close while it runs is ignored.
void SetWindowCloseHandler(std::function<void()> handler);
void WindowCloseRequested();
