#pragma once
// For unit tests only: restart the headless session in-process.
#include <string>
#include <vector>

struct THeadlessOptions {
  // End the process (code 0) when the script runs out, as real runs do.
  bool EndAtScriptEnd = false;
};

// Resets the virtual clock, the input state, the queued answers and the
// in-memory transcript, then starts `script` (the TARNOVEX_SCRIPT syntax) as
// if the program had just started.
void RestartHeadlessSession(const std::string& script, THeadlessOptions options = {});

// The transcript lines written since the last restart.
std::vector<std::string> TranscriptLines();

// The date/time the program sees from now on ("YYYY-MM-DD HH:MM:SS"; "" = real).
void SetHeadlessDate(const std::string& date);
