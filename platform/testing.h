#pragma once
// For unit tests only: restart the headless session in-process.
#include <string>
#include <vector>

struct THeadlessOptions {
  // End the process (code 0) when the script runs out, as real runs do.
  bool EndAtScriptEnd = false;
};

// Resets the virtual clock, the input state, the queued answers and the
// in-memory transcript, reads TARNOVEX_TRANSCRIPT and TARNOVEX_DATE again,
// then starts `script` (the TARNOVEX_SCRIPT syntax) as if the program had
// just started.
void RestartHeadlessSession(const std::string& script, THeadlessOptions options = {});

// The transcript lines written since the last restart.
std::vector<std::string> TranscriptLines();

// The date/time the program sees from now on ("YYYY-MM-DD HH:MM:SS"; "" = real).
void SetHeadlessDate(const std::string& date);

// Queues a key event as the system would send it, by SDL's key names
// ("A", "Return", "Left Shift", "Keypad 5", "["). `symbol` overrides the
// key's symbol under the current layout (a German "Z" sits on the "Y" key).
void PushKeyEvent(const std::string& keyName, bool down, bool repeat = false, const std::string& symbol = "");
// Queues typed text (UTF-8, as the system delivers it).
void PushTextEvent(const std::string& utf8);
