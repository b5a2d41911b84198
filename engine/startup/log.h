#pragma once
// The log "log.txt" beside the executable, and the loaders that log what they
// open. Every write opens the file, appends and closes it again, so each line
// is on disk at once; a missing "log.txt" receives nothing (only InitLogFile
// creates it).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/image.h"
#include "platform/sound.h"
#include "platform/stream.h"

// On at start; DisableLog (the "nolog" switch) turns it off for good.
extern uint8_t LogEnabled;
void DisableLog();

void LogWrite(const std::string& text);
void LogWriteLine(const std::string& text);  // text + CR LF
// Starts "log.txt" afresh with the header: the application title (with the
// engine version when withVersion is non-zero), as many "=", an empty line,
// the date and time, an empty line.
void InitLogFile(int withVersion);

// The loaders log 'Start words "url" ... ' followed by OK or ERROR. On failure
// showError shows an OK box, and halt logs "PROGRAM HALTED" and ends the
// program with exit code 1; otherwise the caller gets null.
TStreamPtr ReadFileChecked(const std::string& url, int showError, int halt);
std::shared_ptr<TImage> LoadImageChecked(const std::string& url, int flags, int showError, int halt);
std::shared_ptr<TImage> LoadAnimImageChecked(const std::string& url, int cellWidth, int cellHeight, int firstCell,
                                             int cellCount, int flags, int showError, int halt);
TAudioSamplePtr LoadSoundChecked(const std::string& url, int showError, int halt);
