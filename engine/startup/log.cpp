/*
 * Appends text to the log file and wraps the platform's loaders so that each attempt and its
 * outcome are logged. All text goes through Append, which does nothing while logging is off or the
 * file cannot be opened. InitLogFile therefore has to run before the first line meant to be kept.
 * The checked loaders differ only in their wording and in the load call they pass to Checked.
 */
#include "engine/startup/log.h"

#include <functional>

#include "engine/startup/config.h"
#include "platform/filesystem.h"
#include "platform/system.h"

// Tested on each write and in InitLogFile, so turning it off before InitLogFile leaves an existing
// log untouched.
uint8_t LogEnabled = 1;

namespace {

const char* const kLogFile = "log.txt";

void Append(const std::string& text) {
  if (!LogEnabled) return;
  TStreamPtr file = OpenFile(kLogFile);  // never creates the file
  if (!file) return;
  // Moves to the end first, so that the text is added after the existing content.
  file->Seek(file->Size());
  file->WriteString(text);
  file->Close();
}

// The part every loader shares: the log line, the message box and the halt.
template <typename Loaded, typename Load>
Loaded Checked(const std::string& startWords, const std::string& messageWords, const std::string& messageEnd,
               const std::string& url, int showError, int halt, Load load,
               const std::function<void()>& explain = nullptr) {
  // Written before the load starts, so if the program dies inside load() the log still ends with
  // the name of the file concerned.
  LogWrite(startWords + " \"" + url + "\" ... ");
  if (Loaded result = load()) {
    LogWriteLine("OK");
    return result;
  }
  LogWriteLine("ERROR");
  // The details are logged ahead of the message box and the halt, so they are on disk before
  // either one happens.
  if (explain) explain();
  if (showError) ShowNotice(messageWords + " \"" + url + "\" " + messageEnd);
  if (halt) {
    LogWriteLine("PROGRAM HALTED");
    EndProgram(1);
  }
  return nullptr;
}

}  // namespace

void DisableLog() { LogEnabled = 0; }

void LogWrite(const std::string& text) { Append(text); }

void LogWriteLine(const std::string& text) { Append(text + "\r\n"); }

void InitLogFile(int withVersion) {
  if (!LogEnabled) return;
  std::string title = AppTitle();
  if (withVersion) title += " - TARNOVEX Version 0.38";
  // Creates the file and closes it at once, because the lines below each reopen it through Append.
  if (TStreamPtr file = WriteFile(kLogFile)) file->Close();
  LogWriteLine(title);
  LogWriteLine(std::string(title.size(), '='));
  LogWriteLine("");
  LogWriteLine("Date: " + CurrentDate() + " - " + CurrentTime());
  LogWriteLine("");
  // The constants must be loaded before this call, or the values refused in game.ini are not
  // listed.
  for (const std::string& line : GlobalConsts.RefusedValues) LogWriteLine(line);
}

TStreamPtr ReadFileChecked(const std::string& url, int showError, int halt) {
  return Checked<TStreamPtr>("Reading file", "File", "could not be read!", url, showError, halt,
                             [&] { return ReadFile(url); });
}

std::shared_ptr<TImage> LoadImageChecked(const std::string& url, int flags, int showError, int halt) {
  return Checked<std::shared_ptr<TImage>>("Loading image", "Image", "could not be loaded!", url, showError, halt,
                                          [&] { return LoadImage(url, flags); });
}

std::shared_ptr<TImage> LoadAnimImageChecked(const std::string& url, int cellWidth, int cellHeight, int firstCell,
                                             int cellCount, int flags, int showError, int halt) {
  // After ERROR: why it failed, with the strip's parameters when the file is there.
  auto explain = [&] {
    // The cell parameters can only be the cause when the file exists; otherwise the log just says
    // that it is missing.
    if (GetFileType(url) == 1) {
      LogWriteLine("Multi-frame parameters were:");
      LogWriteLine("cell_width = " + std::to_string(cellWidth));
      LogWriteLine("cell_height = " + std::to_string(cellHeight));
      LogWriteLine("first_cell = " + std::to_string(firstCell));
      LogWriteLine("cell_count = " + std::to_string(cellCount));
    } else {
      LogWriteLine("Image file does not exist!");
    }
    LogWriteLine("");
  };
  // The lambdas capture the arguments by reference, which holds because Checked calls them before
  // it returns.
  return Checked<std::shared_ptr<TImage>>(
      "Loading multi-frame image", "Multi-frame image", "could not be loaded!", url, showError, halt,
      [&] { return LoadAnimImage(url, cellWidth, cellHeight, firstCell, cellCount, flags); }, explain);
}

TAudioSamplePtr LoadSoundChecked(const std::string& url, int showError, int halt) {
  return Checked<TAudioSamplePtr>("Loading audio sample", "Audio sample", "could not be loaded!", url, showError,
                                  halt, [&] { return LoadAudioSample(url); });
}
